/*
 * Tests which strings can become a DecimalMark, which marks are refused for number texts, and
 * which mark the user's locale gives. The first two are separate stages: FromUtf8 judges the
 * encoding and length alone, and RefusalOf then judges the character, so a space passes the first
 * and fails the second. The locale tests change a setting outside the program, the regional
 * setting on Windows or LC_ALL elsewhere, through guard objects that put it back when their scope
 * ends. The mark must therefore be read while the guard is alive.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <iterator>
#include <optional>
#include <string>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

#include "DecimalMark.h"

namespace kelbrin {
namespace {

TEST(DecimalMarkTest, DefaultsToFullStop) { EXPECT_EQ(DecimalMark().Utf8(), "."); }

struct FromUtf8Case {
  const char* name;
  std::string utf8;
  bool accepted;
};

class DecimalMarkFromUtf8Test : public ::testing::TestWithParam<FromUtf8Case> {};

// An accepted mark must give back the very bytes it was made from. The fatal assertion on
// acceptance ends a mismatching case before the text is compared.
TEST_P(DecimalMarkFromUtf8Test, TakesExactlyOneWellFormedCharacter) {
  const std::optional<DecimalMark> mark = DecimalMark::FromUtf8(GetParam().utf8);
  ASSERT_EQ(mark.has_value(), GetParam().accepted);
  if (mark) {
    EXPECT_EQ(mark->Utf8(), GetParam().utf8);
  }
}

// The overlong rows spell '.' in two and three bytes, so a decoder that skips the shortest-form
// check would take them for a full stop. ED A0 80 would be U+D800 and F4 90 80 80 would be
// U+110000, one past the last code point. U+FFFD itself is a proper character and must pass, so it
// cannot double as the sign of a failed decoding.
INSTANTIATE_TEST_SUITE_P(
    Characters, DecimalMarkFromUtf8Test,
    ::testing::Values(FromUtf8Case{"Comma", ",", true}, FromUtf8Case{"ArabicDecimalSeparator", "\u066B", true},
                      FromUtf8Case{"FourByte", "\U0001F600", true}, FromUtf8Case{"Empty", "", false},
                      FromUtf8Case{"TwoCharacters", ",.", false}, FromUtf8Case{"LoneContinuation", "\x80", false},
                      FromUtf8Case{"Truncated", "\xD9", false}, FromUtf8Case{"Overlong", "\xC0\xAE", false},
                      FromUtf8Case{"Surrogate", "\xED\xA0\x80", false},
                      FromUtf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", false},
                      FromUtf8Case{"OverlongThreeByte", "\xE0\x80\xAE", false},
                      FromUtf8Case{"CharacterAndStrayByte", ",\x80", false},
                      FromUtf8Case{"ReplacementCharacter", "\uFFFD", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
  const char* name;
  std::string utf8;
  MarkRefusal refusal;
};

class DecimalMarkRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DecimalMarkRefusalTest, RefusesWhatMakesNumberTextsUnreadable) {
  // Dereferenced without a check, so a row here must hold one well-formed character; malformed
  // texts belong in the table above.
  const DecimalMark mark = *DecimalMark::FromUtf8(GetParam().utf8);
  EXPECT_EQ(RefusalOf(mark), GetParam().refusal);
  // The yes-or-no function has to agree with the reason: it is true exactly when the reason is not
  // None.
  EXPECT_EQ(IsRefusedDecimalMark(mark), GetParam().refusal != MarkRefusal::None);
}

// Rows sit on the edges of the refused ranges: U+001F and the space, U+007F, then U+009F beside
// U+00A0. Number texts use ASCII digits, so the fullwidth digit is allowed, and 'x' passes where
// 'e' and 'E' do not. The NUL row is built by count because the literal "\0" would convert to an
// empty string.
INSTANTIATE_TEST_SUITE_P(Characters, DecimalMarkRefusalTest,
                         ::testing::Values(RefusalCase{"FullStop", ".", MarkRefusal::None},
                                           RefusalCase{"Comma", ",", MarkRefusal::None},
                                           RefusalCase{"ArabicDecimalSeparator", "\u066B", MarkRefusal::None},
                                           RefusalCase{"Letter", "x", MarkRefusal::None},
                                           RefusalCase{"FourByte", "\U0001F600", MarkRefusal::None},
                                           RefusalCase{"FullwidthDigit", "\uFF15", MarkRefusal::None},
                                           RefusalCase{"LowestDigit", "0", MarkRefusal::PartOfNumberText},
                                           RefusalCase{"HighestDigit", "9", MarkRefusal::PartOfNumberText},
                                           RefusalCase{"Plus", "+", MarkRefusal::PartOfNumberText},
                                           RefusalCase{"Minus", "-", MarkRefusal::PartOfNumberText},
                                           RefusalCase{"ExponentLetter", "E", MarkRefusal::PartOfNumberText},
                                           RefusalCase{"LowerExponentLetter", "e", MarkRefusal::PartOfNumberText},
                                           RefusalCase{"Nul", std::string(1, '\0'), MarkRefusal::Invisible},
                                           RefusalCase{"UnitSeparator", "\x1F", MarkRefusal::Invisible},
                                           RefusalCase{"Space", " ", MarkRefusal::Invisible},
                                           RefusalCase{"Delete", "\x7F", MarkRefusal::Invisible},
                                           RefusalCase{"LastC1Control", "\u009F", MarkRefusal::Invisible},
                                           RefusalCase{"NoBreakSpace", "\u00A0", MarkRefusal::Invisible},
                                           RefusalCase{"FigureSpace", "\u2007", MarkRefusal::Invisible},
                                           RefusalCase{"HairSpace", "\u200A", MarkRefusal::Invisible},
                                           RefusalCase{"ParagraphSeparator", "\u2029", MarkRefusal::Invisible},
                                           RefusalCase{"IdeographicSpace", "\u3000", MarkRefusal::Invisible}),
                         [](const auto& info) { return std::string(info.param.name); });

#ifdef _WIN32

// Sets the user's decimal separator for one test and puts the old one back.
// This is the account's own regional setting: scripts/test-cross runs these
// tests under wine in a prefix of their own.
class ScopedUserDecimalSeparator {
 public:
  // The old separator has to be read before the new one is written. GoogleTest's fatal assertions
  // cannot be used in a constructor, so a failure here is recorded and the test carries on.
  explicit ScopedUserDecimalSeparator(const wchar_t* separator) {
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, old_, std::size(old_));
    EXPECT_GT(length, 0) << "GetLocaleInfoW failed: " << GetLastError();
    EXPECT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator)) << GetLastError();
  }
  ~ScopedUserDecimalSeparator() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, old_); }

 private:
  // Starts as a full stop so that the destructor has a terminated string to write even if the read
  // stored nothing.
  wchar_t old_[8] = L".";
};

struct RegionalSettingCase {
  const char* name;
  const wchar_t* separator;
  std::string mark;
};

class UserLocaleDecimalMarkTest : public ::testing::TestWithParam<RegionalSettingCase> {};

TEST_P(UserLocaleDecimalMarkTest, ReadsTheUsersRegionalSetting) {
  ScopedUserDecimalSeparator setting(GetParam().separator);
  EXPECT_EQ(UserLocaleDecimalMark().Utf8(), GetParam().mark);
}

// On Windows the emoji is two wchar_t units forming one character, so counting units would wrongly
// turn it down. Two commas and a lone surrogate are not one character, and the mark falls back to
// the full stop.
INSTANTIATE_TEST_SUITE_P(Separators, UserLocaleDecimalMarkTest,
                         ::testing::Values(RegionalSettingCase{"Comma", L",", ","},
                                           RegionalSettingCase{"FullStop", L".", "."},
                                           RegionalSettingCase{"ArabicDecimalSeparator", L"\u066B", "\u066B"},
                                           RegionalSettingCase{"OutsideBasicPlane", L"\U0001F600", "\U0001F600"},
                                           RegionalSettingCase{"TwoCharacters", L",,", "."},
                                           RegionalSettingCase{"LoneSurrogate", L"\xD800", "."}),
                         [](const auto& info) { return std::string(info.param.name); });

#elif !defined(__EMSCRIPTEN__)
// Under emscripten the mark is Intl's, whose language node or the browser fixes
// as it starts, so no test can change it from inside; scripts/test-cross's
// comparison runs kelbrin-solve there under each locale instead.

// Sets LC_ALL for one test and puts the old value back.
class ScopedLcAll {
 public:
  // The old value is copied before setenv runs, because the pointer from getenv may stop being
  // valid once the variable changes.
  explicit ScopedLcAll(const char* value) {
    if (const char* old = getenv("LC_ALL")) old_ = old;
    setenv("LC_ALL", value, 1);
  }
  ~ScopedLcAll() {
    if (old_)
      setenv("LC_ALL", old_->c_str(), 1);
    else
      unsetenv("LC_ALL");
  }

 private:
  // Empty when LC_ALL was not set at all, which differs from set to an empty text: the destructor
  // then removes the variable instead of assigning it.
  std::optional<std::string> old_;
};

// The inner blocks end one guard before the next begins, so the second reads the original LC_ALL
// and not hu_HU. LC_ALL outranks LC_NUMERIC and LANG, which makes the result independent of the
// caller's environment.
TEST(UserLocaleDecimalMarkTest, ReadsTheLocalesDecimalPoint) {
  {
    ScopedLcAll locale("hu_HU.UTF-8");
    EXPECT_EQ(UserLocaleDecimalMark().Utf8(), ",") << "scripts/install-deps generates hu_HU.UTF-8";
  }
  {
    ScopedLcAll locale("C");
    EXPECT_EQ(UserLocaleDecimalMark().Utf8(), ".");
  }
}

// A locale name the system does not know must give a usable mark, not an error.
TEST(UserLocaleDecimalMarkTest, FallsBackToFullStopForAnUnknownLocale) {
  ScopedLcAll locale("xx_NOWHERE.UTF-8");
  EXPECT_EQ(UserLocaleDecimalMark().Utf8(), ".");
}

#endif

}  // namespace
}  // namespace kelbrin
