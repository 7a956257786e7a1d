/*
 * Checks error texts at two levels: what a CalcError carries, and what ErrorBoxText makes of a
 * message for display. ErrorBoxText runs through a table whose rows differ in their last
 * character, which decides the outcome. CalcError objects come from the named factory functions
 * and are compared by kind, message and quoted text.
 */
#include <gtest/gtest.h>

#include "CalcError.h"

namespace kelbrin {
namespace {

struct BoxTextCase {
  const char* name;
  std::string message;
  std::string expected;
};

class ErrorBoxTextTest : public ::testing::TestWithParam<BoxTextCase> {};

// The threshold is the code of '.', 0x2E: '-' at 0x2D leaves the message alone, '/' at 0x2F gets
// the stop. The emoji ends in byte 0x80, which a signed char comparison would rank below the full
// stop.
TEST_P(ErrorBoxTextTest, AppendsFullStopAfterCodesAboveFullStop) {
  EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().expected) << "message: " << GetParam().message;
}

INSTANTIATE_TEST_SUITE_P(
    Rule, ErrorBoxTextTest,
    ::testing::Values(
        BoxTextCase{"Empty", "", ""}, BoxTextCase{"FullStop", "Done.", "Done."},
        BoxTextCase{"Exclamation", "Stop!", "Stop!"}, BoxTextCase{"Parenthesis", "(x)", "(x)"},
        BoxTextCase{"Hyphen", "a-", "a-"}, BoxTextCase{"Space", "a ", "a "},
        BoxTextCase{"Tab", "'1\t' is bad\t", "'1\t' is bad\t"}, BoxTextCase{"Question", "Why?", "Why?."},
        BoxTextCase{"Letter", "abc", "abc."}, BoxTextCase{"Digit", "x1", "x1."}, BoxTextCase{"Slash", "a/", "a/."},
        BoxTextCase{"Quote", "'' is not a valid floating point value", "'' is not a valid floating point value."},
        BoxTextCase{"AccentedLetter", "súly", "súly."}, BoxTextCase{"Emoji", "\U0001F600", "\U0001F600."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalcErrorTest, ArithmeticKindsCarryTheirMessages) {
  using Kind = CalcError::Kind;
  EXPECT_STREQ(CalcError::InvalidOperation().what(), "Invalid floating point operation");
  EXPECT_STREQ(CalcError::DivisionByZero().what(), "Floating point division by zero");
  EXPECT_STREQ(CalcError::Overflow().what(), "Floating point overflow");
  EXPECT_EQ(CalcError::Overflow().kind(), Kind::Overflow);
  EXPECT_EQ(CalcError::InvalidOperation().kind(), Kind::InvalidOperation);
  EXPECT_EQ(CalcError::DivisionByZero().kind(), Kind::DivisionByZero);
  EXPECT_EQ(CalcError::Overflow().quotedText(), "");
  // An arithmetic message has no quoted part, so the replacement is ignored.
  EXPECT_EQ(CalcError::Overflow().MessageQuoting("x"), "Floating point overflow");
}

TEST(CalcErrorTest, ConversionQuotesTheWholeTextUntrimmed) {
  const CalcError error = CalcError::Conversion(" 1,5\t");
  EXPECT_EQ(error.kind(), CalcError::Kind::Conversion);
  EXPECT_STREQ(error.what(), "' 1,5\t' is not a valid floating point value");
  // Explicit lengths carry the NUL through: 5 characters of quoted text plus 36 of wording make
  // 41.
  EXPECT_EQ(CalcError::Conversion(std::string("a\0b", 3)).message(),
            std::string("'a\0b' is not a valid floating point value", 41));
}

// The text has apostrophes of its own, so the message begins with ''1'' and searching it for
// quotes could not recover the text.
TEST(CalcErrorTest, ConversionKeepsItsQuotedTextApartFromTheMessage) {
  const CalcError error = CalcError::Conversion("'1'");
  EXPECT_EQ(error.quotedText(), "'1'");
  EXPECT_EQ(error.MessageQuoting("<1>"), "'<1>' is not a valid floating point value");
  EXPECT_EQ(error.MessageQuoting(error.quotedText()), error.message());
}

}  // namespace
}  // namespace kelbrin
