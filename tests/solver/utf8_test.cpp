// Reading UTF-8 strictly: only the shortest form of a scalar value is a
// character, and a malformed stretch gives one U+FFFD for each maximal subpart.

#include "Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace kelbrin {
namespace {

// The name becomes part of the test's name, so it must be unique within its table and made of
// letters, digits and underscores. A text given as a plain literal ends at its first zero byte,
// because string_view then measures it as a C string.
struct DecodeCase {
  const char* name;
  std::string_view text;
  std::u32string characters;
};

class DecodeUtf8Test : public testing::TestWithParam<DecodeCase> {};

// The whole result is compared, so the number of U+FFFD matters as well as their place. The bytes
// E2 82 before a z are the start of a well-formed sequence and give one. The bytes E0 80 AE give
// three, because 80 cannot follow E0 and every byte then stands alone.
TEST_P(DecodeUtf8Test, Decodes) { EXPECT_EQ(DecodeUtf8(GetParam().text), GetParam().characters); }

using namespace std::string_view_literals;

// The rows sit at both ends of each sequence length and on either side of the surrogates. The euro
// sign shows the arithmetic: E2 82 AC carries the bits 2, 02 and 2C, and 2 × 4096 + 2 × 64 + 44 is
// 20AC in hexadecimal. The row with a zero byte needs the sv suffix and an explicit length of 3,
// or both sides would stop after the a. The row with é relies on the compiler storing narrow
// literals as UTF-8.
INSTANTIATE_TEST_SUITE_P(WellFormed, DecodeUtf8Test,
                         testing::Values(DecodeCase{"empty", "", U""}, DecodeCase{"ascii", "Megold", U"Megold"},
                                         DecodeCase{"nul_inside", "a\0b"sv, std::u32string(U"a\0b", 3)},
                                         DecodeCase{"two_bytes", "Kilép", U"Kilép"},
                                         DecodeCase{"lowest_two_bytes", "\xC2\x80", U"\u0080"},
                                         DecodeCase{"highest_two_bytes", "\xDF\xBF", U"\u07FF"},
                                         DecodeCase{"lowest_three_bytes", "\xE0\xA0\x80", U"\u0800"},
                                         DecodeCase{"last_before_surrogates", "\xED\x9F\xBF", U"\uD7FF"},
                                         DecodeCase{"first_after_surrogates", "\xEE\x80\x80", U"\uE000"},
                                         DecodeCase{"euro_sign", "\xE2\x82\xAC", U"\u20AC"},
                                         DecodeCase{"highest_three_bytes", "\xEF\xBF\xBF", U"\uFFFF"},
                                         DecodeCase{"lowest_four_bytes", "\xF0\x90\x80\x80", U"\U00010000"},
                                         DecodeCase{"emoji", "\xF0\x9F\x98\x80", U"\U0001F600"},
                                         DecodeCase{"highest_scalar_value", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An overlong form, a surrogate or a value above U+10FFFF is not a prefix of any
// well-formed sequence after its lead byte, so each of its bytes is a subpart.
INSTANTIATE_TEST_SUITE_P(
    Malformed, DecodeUtf8Test,
    testing::Values(DecodeCase{"overlong_two_bytes", "\xC0\xAE", U"\uFFFD\uFFFD"},
                    DecodeCase{"overlong_two_bytes_highest", "\xC1\xBF", U"\uFFFD\uFFFD"},
                    DecodeCase{"overlong_three_bytes", "\xE0\x80\xAE", U"\uFFFD\uFFFD\uFFFD"},
                    DecodeCase{"overlong_three_bytes_highest", "\xE0\x9F\xBF", U"\uFFFD\uFFFD\uFFFD"},
                    DecodeCase{"overlong_four_bytes", "\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    DecodeCase{"lowest_surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                    DecodeCase{"highest_surrogate", "\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD"},
                    DecodeCase{"surrogate_pair", "\xED\xA0\xBD\xED\xB8\x80", std::u32string(6, U'\uFFFD')},
                    DecodeCase{"just_above_unicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    DecodeCase{"lead_beyond_unicode", "\xF5\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    DecodeCase{"byte_never_used", "a\xFFz", U"a\uFFFDz"},
                    DecodeCase{"stray_continuation", "a\x80z", U"a\uFFFDz"},
                    DecodeCase{"stray_continuations", "\x80\xBF", U"\uFFFD\uFFFD"},
                    DecodeCase{"cut_short_at_end", "a\xC3", U"a\uFFFD"},
                    DecodeCase{"three_cut_short_at_end", "\xF0\x9F\x98", U"\uFFFD"},
                    DecodeCase{"cut_short_before_ascii", "\xE2\x82z", U"\uFFFDz"},
                    DecodeCase{"cut_short_before_a_lead", "\xE2\x82\xE2\x82\xAC", U"\uFFFD\u20AC"},
                    DecodeCase{"cut_short_by_a_bad_second_byte", "\xF4\x90z", U"\uFFFD\uFFFDz"},
                    // The Unicode Standard's own example of maximal subparts.
                    DecodeCase{"unicode_example", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
                               U"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"}),
    [](const auto& info) { return std::string(info.param.name); });

// Where a text's first sequence ends, and whether it is a character: what tells
// an encoded U+FFFD from a malformed stretch, and a single character from more.
struct LeadingCase {
  const char* name;
  std::string_view text;
  // Empty for a malformed stretch. An encoded U+FFFD has a value here, although both look the same
  // in decoded text.
  std::optional<char32_t> codePoint;
  // Counted in bytes, not characters. For a malformed stretch it is the length of the maximal
  // subpart, the part that one U+FFFD replaces.
  size_t size;
};

class LeadingUtf8SequenceTest : public testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingUtf8SequenceTest, EndsWhereTheSequenceEnds) {
  // Value and size are checked separately, since a malformed stretch also has a size: a reader
  // needs it to know where to go on.
  const Utf8Sequence sequence = LeadingUtf8Sequence(GetParam().text);
  EXPECT_EQ(sequence.codePoint, GetParam().codePoint);
  EXPECT_EQ(sequence.size, GetParam().size);
}

// The second byte decides how far a malformed stretch reaches. After E0 it must be at least A0, so
// E0 80 ends after one byte, while E0 A0 is a valid start and counts as two. After F4 it may be at
// most 8F, so F4 8F BF counts as three until the z breaks it off. Bytes after a complete character
// do not add to its size, as the z after the four-byte row shows.
INSTANTIATE_TEST_SUITE_P(Sequences, LeadingUtf8SequenceTest,
                         testing::Values(LeadingCase{"ascii_before_more", "Ab", U'A', 1},
                                         LeadingCase{"encoded_replacement", "\xEF\xBF\xBD", U'\uFFFD', 3},
                                         LeadingCase{"four_bytes_before_more", "\xF0\x9F\x98\x80z", U'\U0001F600', 4},
                                         LeadingCase{"stray_continuation", "\x80\x80", std::nullopt, 1},
                                         LeadingCase{"overlong", "\xE0\x80\x80", std::nullopt, 1},
                                         LeadingCase{"surrogate", "\xED\xA0\x80", std::nullopt, 1},
                                         LeadingCase{"cut_short_after_two", "\xE0\xA0", std::nullopt, 2},
                                         LeadingCase{"cut_short_after_three", "\xF4\x8F\xBFz", std::nullopt, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelbrin
