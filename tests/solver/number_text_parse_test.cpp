/*
 * Tests how ParseNumberText and TryParseNumberText read a decimal text into an Extended80. One
 * table gives accepted texts with their exact bits, another gives rejected texts, which must fail
 * in both functions. Further tests cover the decimal mark, very long texts and the two ends of the
 * range. Where long double has 64 significant bits, strtold serves as the reference for the
 * nearest value. Results need not be the nearest in general, because digits are accumulated and
 * scaled in separately rounded steps; the tables pin down two such cases.
 */
#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>

#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "CalcError.h"
#include "NumberClass.h"
#include "NumberText.h"
#include "TestValues.h"

namespace kelbrin {
namespace {

using testing::Decimal;

struct ParseCase {
  const char* name;
  std::string text;
  Extended80 expected;
};

class ParseValueTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseValueTest, ReadsTheExpectedBits) {
  EXPECT_EQ(ParseNumberText(GetParam().text, DecimalMark()), GetParam().expected)
      << "text: '" << GetParam().text << "'";
}

const Extended80 kTwelve = ExactInteger(12);
// The exponent field 0x3FFE is one below the bias 0x3FFF and the significand is 1.0, so the value
// is 2^-1.
const Extended80 kHalf = Extended80::FromBits(0x3FFE, 0x8000000000000000);
const Extended80 kZero = Extended80::FromBits(0x0000, 0);
// Equality compares bits, so this differs from kZero and the sign of "-0" and "-." is really
// tested.
const Extended80 kNegativeZero = Extended80::FromBits(0x8000, 0);

// Digits may be missing on either side of the mark or on both, and an exponent letter without
// digits counts as exponent 0. In "0.0125e2" the four fraction digits and the exponent combine to
// 125 × 10^-2 = 1.25. Results too small for the format become zero without an error, unlike
// overflow.
INSTANTIATE_TEST_SUITE_P(
    AcceptedForms, ParseValueTest,
    ::testing::Values(
        ParseCase{"Plain", "12", kTwelve}, ParseCase{"SurroundingSpaces", "  12  ", kTwelve},
        ParseCase{"PlusSign", "+12", kTwelve}, ParseCase{"MinusSign", "-12", -kTwelve},
        ParseCase{"LeadingZeros", "00000000000000000000001", ExactInteger(1)},
        ParseCase{"TrailingMark", "5.", ExactInteger(5)}, ParseCase{"LeadingMark", ".5", kHalf},
        ParseCase{"MarkAlone", ".", kZero}, ParseCase{"NegativeMarkAlone", "-.", kNegativeZero},
        ParseCase{"NegativeZero", "-0", kNegativeZero}, ParseCase{"ExponentWithoutDigits", "1e", ExactInteger(1)},
        ParseCase{"ExponentSignWithoutDigits", "1e+", ExactInteger(1)},
        ParseCase{"UpperExponentMinusWithoutDigits", "1E-", ExactInteger(1)},
        ParseCase{"Exponent", "1E+3", ExactInteger(1000)},
        ParseCase{"ExponentLeadingZeros", "1e0000000000000000003", ExactInteger(1000)},
        ParseCase{"FractionAndExponentCancel", "0.0125e2", Extended80::FromBits(0x3FFF, 0xA000000000000000)},
        ParseCase{"Underflow", "1e-4999", kZero},
        ParseCase{"UnderflowAfterManyZeros", "0." + std::string(120, '0') + "1e-4999", kZero},
        ParseCase{"FractionDigitsBeyondScaleLimit", "0." + std::string(6000, '0') + "1", kZero},
        // One unit in the last place above the nearest value: the accumulation and
        // scaling round separately.
        ParseCase{"RoundsAboveNearest", "3.90765682808141E-26", Extended80::FromBits(0x3FAA, 0xC17F6F6BA0F16CF9)},
        // One unit below the nearest value: the digits beyond 2^64 round one at a time.
        ParseCase{"RoundsBelowNearest", "123456789012345678901234567890",
                  Extended80::FromBits(0x405F, 0xC77487FB61B9F076)}),
    [](const auto& info) { return std::string(info.param.name); });

// The largest finite value is about 1.1897E4932, so scaling up to 1e4932 must not overflow on the
// way, while 1.2e4932 is among the rejected texts.
TEST(ParseNumberTextTest, ReadsValuesNearTheTopOfTheRange) {
  const Extended80 value = ParseNumberText("1e4932", DecimalMark());
  EXPECT_EQ(Classify(value), NumberClass::Normal);
  EXPECT_EQ(FormatNumberText(value, DecimalMark()), "1E4932");
  EXPECT_EQ(FormatNumberText(ParseNumberText("1.18973149535723E4932", DecimalMark()), DecimalMark()),
            "1.18973149535723E4932");
}

struct RejectCase {
  const char* name;
  std::string text;
};

class ParseRejectTest : public ::testing::TestWithParam<RejectCase> {};

// The two functions must agree: no value from one, and from the other a Conversion error with the
// text as it was typed, spaces and tabs included.
TEST_P(ParseRejectTest, RaisesTheConversionErrorQuotingTheText) {
  const std::string& text = GetParam().text;
  EXPECT_FALSE(TryParseNumberText(text, DecimalMark()).has_value());
  try {
    ParseNumberText(text, DecimalMark());
    // Reached only when no exception was thrown; without it an accepted text would pass unnoticed.
    ADD_FAILURE() << "accepted '" << text << "'";
  } catch (const CalcError& error) {
    EXPECT_EQ(error.kind(), CalcError::Kind::Conversion);
    EXPECT_EQ(error.message(), "'" + text + "' is not a valid floating point value");
  }
}

// Spaces are allowed around a number but not inside it, and tabs or no-break spaces nowhere. The
// exponent 4999 is still read, so 1e-4999 is zero, but 5000 is rejected with either sign. The last
// row equals 1 on paper, yet its 4934 digits overflow before the exponent could scale them down.
INSTANTIATE_TEST_SUITE_P(
    RejectedForms, ParseRejectTest,
    ::testing::Values(RejectCase{"Empty", ""}, RejectCase{"Spaces", "   "}, RejectCase{"PlusAlone", "+"},
                      RejectCase{"MinusAlone", "-"}, RejectCase{"ExponentAlone", "E3"},
                      RejectCase{"SpaceAfterSign", "- 5"}, RejectCase{"SpaceBeforeExponent", "5 e3"},
                      RejectCase{"SpaceInExponent", "5e 3"}, RejectCase{"SpaceInDigits", "1 000"},
                      RejectCase{"SecondMark", "1.5.2"}, RejectCase{"FractionalExponent", "1e3.5"},
                      RejectCase{"TwoSigns", "+-5"}, RejectCase{"Hexadecimal", "0x10"}, RejectCase{"Infinity", "Inf"},
                      RejectCase{"NaN", "NaN"}, RejectCase{"CommaWithFullStopMark", "1,5"},
                      RejectCase{"LeadingTab", "\t12"}, RejectCase{"TrailingTab", "12\t"},
                      RejectCase{"NoBreakSpace", "12\u00A0"}, RejectCase{"NulByte", std::string("1\0", 2)},
                      RejectCase{"Letters", "abc"}, RejectCase{"ExponentSignTwice", "1e+-3"},
                      RejectCase{"OverflowJustAbove", "1.2e4932"}, RejectCase{"Overflow", "1e4933"},
                      RejectCase{"OverflowLargestExponent", "1e4999"}, RejectCase{"ExponentNotReadWhole", "1e5000"},
                      RejectCase{"NegativeExponentNotReadWhole", "1e-5000"},
                      RejectCase{"DigitsAloneOverflow", "1" + std::string(4933, '0') + "e-4933"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseNumberTextTest, UsesTheGivenDecimalMark) {
  const DecimalMark comma = *DecimalMark::FromUtf8(",");
  EXPECT_EQ(ParseNumberText("1,5", comma), Decimal("1.5"));
  EXPECT_FALSE(TryParseNumberText("1.5", comma));
  const DecimalMark arabic = *DecimalMark::FromUtf8("\u066B");
  EXPECT_EQ(ParseNumberText("-2\u066B25e1", arabic), Decimal("-22.5"));
  // D9 is the first of the mark's two bytes, D9 AB, so matching has to compare the whole mark.
  EXPECT_FALSE(TryParseNumberText("2\xD9", arabic)) << "half of the mark is not the mark";
}

TEST(ParseNumberTextTest, RejectsTheOtherMarkAsAConversionError) {
  const DecimalMark comma = *DecimalMark::FromUtf8(",");
  EXPECT_EQ(ParseNumberText("18,5", comma), Decimal("18.5"));
  EXPECT_THROW(ParseNumberText("18.5", comma), CalcError);
  EXPECT_EQ(ParseNumberText("18.5", DecimalMark()), Decimal("18.5"));
}

// No time is measured: work that grew with the square of ten million digits would simply never
// finish in practice. The second text checks that a huge count of fraction digits leaves zero as
// zero.
TEST(ParseNumberTextTest, IsLinearInTheLengthOfAHugeText) {
  // Ten million digits must simply be read: accumulated, overflowed, rejected.
  EXPECT_FALSE(TryParseNumberText(std::string(10'000'000, '7'), DecimalMark()));
  EXPECT_EQ(ParseNumberText("0." + std::string(10'000'000, '0'), DecimalMark()), kZero);
}

// The C library's strtold gives the Extended80 nearest to a decimal text.
Extended80 NearestByCLibrary(const std::string& text) {
#ifdef _WIN32
  // No POSIX locale objects here; the tests never leave the "C" locale they start in.
  const long double value = strtold(text.c_str(), nullptr);
#else
  // Created once and kept for the life of the process, as the random test calls this function
  // 200,000 times. An explicit "C" locale keeps '.' as the mark whatever locale the program is in.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  const long double value = strtold_l(text.c_str(), nullptr, c);
#endif
  // An 80-bit long double is stored in more than ten bytes; the first eight are the significand,
  // the next two the sign and exponent, and the padding is not read. Callers check for 64 digits
  // first, since another format would give meaningless bits.
  unsigned char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  uint64_t significand;
  uint16_t signExponent;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&signExponent, bytes + 8, 2);
  return Extended80::FromBits(signExponent, significand);
}

TEST(ParseNumberTextTest, RoundsIntoTheSubnormalRangeSilently) {
  const Extended80 value = ParseNumberText("1e-4940", DecimalMark());
  EXPECT_EQ(Classify(value), NumberClass::Subnormal);
  if (std::numeric_limits<long double>::digits == 64) {
    const uint64_t nearest = NearestByCLibrary("1e-4940").Bits().significand;
    // Unsigned arithmetic tests for a difference of -1, 0 or 1: one below wraps to 2^64 - 1, and
    // adding 1 gives 0, while one above gives 2.
    EXPECT_LE(value.Bits().significand - nearest + 1, 2u) << "within one unit of the nearest subnormal";
  }
  // The smallest subnormal is about 3.645E-4951, so this text lies just under it and must round up
  // to it instead of vanishing.
  EXPECT_EQ(ParseNumberText("3.6e-4951", DecimalMark()), testing::kSmallestSubnormal);
}

TEST(ParseNumberTextTest, GivesTheNearestValueWithinNineteenDigitsAndSmallExponents) {
  if (std::numeric_limits<long double>::digits != 64) GTEST_SKIP() << "needs the C library's 80-bit strtold";
  std::mt19937_64 random(20261215);
  for (int i = 0; i < 200'000; ++i) {
    // Nineteen digits stay below 10^19 and so fit in 64 bits without rounding.
    const int digitCount = 1 + static_cast<int>(random() % 19);
    std::string digits;
    for (int d = 0; d < digitCount; ++d) digits += static_cast<char>('0' + random() % 10);
    // From -27 to 27. 10^27 is exact in this format because 5^27 is below 2^64, so scaling rounds
    // once and the result is the nearest value.
    const int exponent = static_cast<int>(random() % 55) - 27;
    // Both ends are possible, which gives texts such as ".1234" and "1234.".
    const int markAt = static_cast<int>(random() % (digitCount + 1));
    // n = exponent: the fraction digits are taken back by the written exponent.
    std::string text = random() % 2 ? "-" : "";
    text += digits.substr(0, markAt) + "." + digits.substr(markAt);
    text += 'e';
    // Digits "1234" with the mark after the first and an exponent of 5 make "1.234e8", which is
    // 1234 × 10^5.
    text += std::to_string(exponent + (digitCount - markAt));
    ASSERT_EQ(ParseNumberText(text, DecimalMark()), NearestByCLibrary(text)) << "text: " << text;
  }
}

}  // namespace
}  // namespace kelbrin
