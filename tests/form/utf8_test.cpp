// Decoding the description's UTF-8 texts, malformed input included.

#include "Utf8.h"

#include <gtest/gtest.h>

namespace kelbrin {
namespace {

struct Utf8Case {
  const char* name;
  std::string_view text;
  std::u32string characters;
};

class DecodeUtf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(DecodeUtf8Test, Decodes) { EXPECT_TRUE(DecodeUtf8(GetParam().text) == GetParam().characters); }

// A sequence cut short gives one replacement character for all its bytes, and the byte that broke
// it is decoded afresh: E2 82 before z becomes U+FFFD and then z. In these literals the character
// after a hex escape must not be a hex digit, or the escape would swallow it; z is not one,
// whereas b would be.
INSTANTIATE_TEST_SUITE_P(Texts, DecodeUtf8Test,
                         testing::Values(Utf8Case{"ascii", "Megold", U"Megold"},
                                         Utf8Case{"two_bytes", "Kilép", U"Kilép"},
                                         Utf8Case{"three_bytes", "\xE2\x82\xAC", U"\u20AC"},
                                         Utf8Case{"four_bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                                         Utf8Case{"stray_continuation", "a\x80z", U"a\uFFFDz"},
                                         Utf8Case{"cut_short_at_end", "a\xC3", U"a\uFFFD"},
                                         Utf8Case{"cut_short_before_ascii", "\xE2\x82z", U"\uFFFDz"},
                                         Utf8Case{"invalid_lead", "\xFF", U"\uFFFD"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelbrin
