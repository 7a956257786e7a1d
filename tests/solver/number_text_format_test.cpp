/*
 * Tests how FormatNumberText turns an Extended80 into at most fifteen significant digits, in fixed
 * or scientific form. A table fixes the borderline and special values, and wide sweeps compare the
 * output with the C library's 80-bit printf. For the sweeps, Decompose reduces our text and
 * Expected reduces printf's to the same pair of digits and exponent, so the two can differ in
 * notation. Values where the two roundings may legitimately part are left out by
 * NearTheHalfUpBoundary. The last test needs no reference and checks that parsing and formatting
 * again keeps the text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "NumberClass.h"
#include "NumberText.h"
#include "TestValues.h"

namespace kelbrin {
namespace {

using testing::Decimal;

struct FormatCase {
  const char* name;
  Extended80 value;
  std::string expected;
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, WritesTheExpectedText) {
  EXPECT_EQ(FormatNumberText(GetParam().value, DecimalMark()), GetParam().expected)
      << "value: " << BitsText(GetParam().value);
}

// Divided at run time in Extended80, so the quotients carry more digits than the fifteen that are
// written.
const Extended80 kOne = ExactInteger(1);
const Extended80 kTwo = ExactInteger(2);
const Extended80 kThree = ExactInteger(3);

// Fixed form runs from 0.0001 to fifteen whole digits, and the choice is made after rounding:
// 999999999999999.5 has a 5 as its sixteenth digit, carries to 10^15 and becomes 1E15, while
// 0.00009999999999999995 carries up to 0.0001 and stays fixed. Zeros lose their sign, subnormals
// are written as 0, and encodings without the required integer bit give NAN.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatTest,
    ::testing::Values(FormatCase{"Fraction", Decimal("12.5"), "12.5"},
                      FormatCase{"NegativeHalf", Decimal("-0.5"), "-0.5"},
                      FormatCase{"OneThird", kOne / kThree, "0.333333333333333"},
                      FormatCase{"MinusTwoThirds", -(kTwo / kThree), "-0.666666666666667"},
                      FormatCase{"SmallestFixed", Decimal("0.0001"), "0.0001"},
                      FormatCase{"SmallFixed", Decimal("0.00012345"), "0.00012345"},
                      FormatCase{"SmallFixedRounded", Decimal("0.000123456789012345678"), "0.000123456789012346"},
                      FormatCase{"RoundsUpIntoFixed", Decimal("0.00009999999999999995"), "0.0001"},
                      FormatCase{"FifteenNinesStayScientific", Decimal("0.0000999999999999999"), "9.99999999999999E-5"},
                      FormatCase{"TinyScientific", Decimal("0.00001"), "1E-5"},
                      FormatCase{"NegativeTinyScientific", Decimal("-0.00001"), "-1E-5"},
                      FormatCase{"TenToFourteen", Decimal("1e14"), "100000000000000"},
                      FormatCase{"FifteenNines", Decimal("999999999999999"), "999999999999999"},
                      FormatCase{"CarryIntoScientific", Decimal("999999999999999.5"), "1E15"},
                      FormatCase{"SixteenDigits", Decimal("1.234567890123456e15"), "1.23456789012346E15"},
                      FormatCase{"NegativeScientific", Decimal("-1.5e16"), "-1.5E16"},
                      FormatCase{"EighteenDigits", Decimal("1.23456789012345678e17"), "1.23456789012346E17"},
                      FormatCase{"NegativeExponent", Decimal("1.23e-100"), "1.23E-100"},
                      FormatCase{"HalfUpOnSixteenthDigit", Decimal("1.000000000000005"), "1.00000000000001"},
                      // Rounded to 18 digits first (…500), then half up on the 16th.
                      FormatCase{"DoubleRoundingUp", Decimal("1.000000000000004999999"), "1.00000000000001"},
                      FormatCase{"EighteenDigitsEndIn499", Decimal("1.0000000000000049949"), "1"},
                      FormatCase{"NoTrailingMark", Decimal("99999.99999999999"), "100000"},
                      FormatCase{"LargestFinite", testing::kLargestFinite, "1.18973149535723E4932"},
                      FormatCase{"SmallestNormal", testing::kSmallestNormal, "3.36210314311209E-4932"},
                      FormatCase{"NegativeLargest", -testing::kLargestFinite, "-1.18973149535723E4932"},
                      FormatCase{"Zero", Extended80::FromBits(0, 0), "0"},
                      FormatCase{"NegativeZero", Extended80::FromBits(0x8000, 0), "0"},
                      FormatCase{"Subnormal", testing::kSmallestSubnormal, "0"},
                      FormatCase{"NegativeSubnormal", Extended80::FromBits(0x8000, 0x7FFFFFFFFFFFFFFF), "0"},
                      FormatCase{"PseudoDenormal", Extended80::FromBits(0x0000, 0x8000000000000000), "0"},
                      FormatCase{"Infinity", testing::kInfinity, "INF"},
                      FormatCase{"NegativeInfinity", -testing::kInfinity, "-INF"},
                      FormatCase{"QuietNaN", Extended80::FromBits(0xFFFF, 0xC000000000000000), "NAN"},
                      FormatCase{"SignallingNaN", Extended80::FromBits(0x7FFF, 0x8000000000000001), "NAN"},
                      FormatCase{"PseudoInfinity", Extended80::FromBits(0x7FFF, 0), "NAN"},
                      FormatCase{"Unnormal", Extended80::FromBits(0x4000, 0x4000000000000000), "NAN"},
                      FormatCase{"IntegerValued", ExactInteger(1'000'000), "1000000"},
                      FormatCase{"FixedWithFraction", Decimal("123456.789"), "123456.789"}),
    [](const auto& info) { return std::string(info.param.name); });

// The Arabic mark is two bytes in UTF-8, so the mark has to be inserted as a string, not as one
// char.
TEST(FormatNumberTextTest, WritesTheGivenDecimalMark) {
  const DecimalMark comma = *DecimalMark::FromUtf8(",");
  EXPECT_EQ(FormatNumberText(Decimal("114.009475998142"), comma), "114,009475998142");
  EXPECT_EQ(FormatNumberText(Decimal("-1.5e16"), comma), "-1,5E16");
  EXPECT_EQ(FormatNumberText(Decimal("0.00012345"), comma), "0,00012345");
  EXPECT_EQ(FormatNumberText(Decimal("0.5"), *DecimalMark::FromUtf8("\u066B")), "0\u066B5");
}

// Significant digits and decimal exponent of a text in our output grammar.
struct DigitsAndExponent {
  // Without leading or trailing zeros, so that equal values compare equal whatever notation they
  // came from.
  std::string digits;
  int exponent;  // value = 0.digits × 10^exponent
  friend bool operator==(const DigitsAndExponent&, const DigitsAndExponent&) = default;
};

// Reads a text with '.' as the mark. "0.00012345" has the whole part "0" and the joined digits
// "000012345"; four leading zeros go, and the exponent is 1 - 4 = -3, as 0.12345 × 10^-3. "1.5E16"
// gives the digits "15" and 1 - 0 + 16 = 17.
DigitsAndExponent Decompose(const std::string& text) {
  std::string mantissa = text, exponentPart;
  if (const size_t e = text.find('E'); e != std::string::npos) {
    mantissa = text.substr(0, e);
    exponentPart = text.substr(e + 1);
  }
  // The sign is dropped, not compared, so the sweeps that use this function pass positive values.
  if (!mantissa.empty() && mantissa[0] == '-') mantissa.erase(0, 1);
  const size_t mark = mantissa.find('.');
  const std::string whole = mantissa.substr(0, mark);
  const std::string all = mark == std::string::npos ? whole : whole + mantissa.substr(mark + 1);
  // Needs a nonzero digit: for "0" the search finds nothing and substr would throw.
  const size_t first = all.find_first_not_of('0');
  std::string digits = all.substr(first);
  int exponent = static_cast<int>(whole.size()) - static_cast<int>(first);
  if (!exponentPart.empty()) exponent += std::stoi(exponentPart);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {digits, exponent};
}

// The C library's exact 18-digit rounding, then half up on the 16th digit.
DigitsAndExponent Expected(long double magnitude) {
  // Takes a positive number, since a minus sign would shift the fixed positions used below.
  char text[64];
  std::snprintf(text, sizeof text, "%.17Le", magnitude);  // d.ddddddddddddddddde±N
  // Character 0 is the first digit, character 1 the mark, and characters 2 to 18 the other
  // seventeen.
  std::string digits = std::string(1, text[0]) + std::string(text + 2, 17);
  // The 'e' is character 19, so the signed exponent starts at 20. One is added because the first
  // digit moves behind the mark: 1.5e+16 is 0.15 × 10^17.
  int exponent = std::atoi(text + 20) + 1;
  std::string fifteen = digits.substr(0, 15);
  // Index 15 is the sixteenth digit. It was already rounded by printf, so 1.000000000000004999999
  // becomes …500 at eighteen digits and then goes up.
  if (digits[15] >= '5') {
    int i = 14;
    while (i >= 0 && fifteen[i] == '9') fifteen[i--] = '0';
    // Fifteen nines have all turned to zeros: the digits become 1 and fourteen zeros, one power of
    // ten higher.
    if (i < 0) {
      fifteen = "1" + fifteen.substr(0, 14);
      ++exponent;
    } else {
      ++fifteen[i];
    }
  }
  while (fifteen.size() > 1 && fifteen.back() == '0') fifteen.pop_back();
  return {fifteen, exponent};
}

// True when digits 16 to 18 and what follows them lie within a quarter unit of
// the 18th digit from 499.5, the point where the 18-digit rounding decides
// between 499 and 500. Rounding in Extended80 arithmetic is that close to exact
// (at most a few units in the last of 64 bits), so only there may it
// legitimately choose the other side.
bool NearTheHalfUpBoundary(long double magnitude) {
  char text[80];
  std::snprintf(text, sizeof text, "%.30Le", magnitude);
  // With the mark at character 1, digit k of the number is character k for k from 2 on. In these
  // six digits 499.5 reads 499500 and a quarter unit is 250.
  const int tail = std::stoi(std::string(text + 16, 6));  // digits 16 to 21: text is "d.ddd…"
  return tail >= 499'250 && tail <= 499'750;
}

TEST(FormatNumberTextTest, MatchesExactDecimalRoundingAcrossTheWholeRange) {
  if (std::numeric_limits<long double>::digits != 64) GTEST_SKIP() << "needs the C library's 80-bit printf";
  // A fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 random(4932);
  int compared = 0;
  for (int i = 0; i < 300'000; ++i) {
    // The remainder is 0 to 0x7FFD, so the exponent runs from 1 to 0x7FFE: the normal numbers,
    // without subnormals and infinities. The sign bit stays clear, as Decompose and Expected need.
    const auto exponent = static_cast<uint16_t>(1 + random() % 0x7FFE);
    // Without the integer bit a random significand would often make an unnormal, which is written
    // as NAN.
    const Extended80 value = Extended80::FromBits(exponent, random() | kIntegerBit);
    const long double native = NativeOf(value);
    if (NearTheHalfUpBoundary(native)) continue;
    ++compared;
    ASSERT_EQ(Decompose(FormatNumberText(value, DecimalMark())), Expected(native))
        << "value: " << BitsText(value) << " text: " << FormatNumberText(value, DecimalMark());
  }
  // Guards against the exclusion quietly swallowing the test. The window covers 501 of a million
  // tails, so about 150 of the 300,000 values should be left out.
  EXPECT_GT(compared, 290'000);
}

TEST(FormatNumberTextTest, EveryPowerOfTwoAndItsPredecessorGetTheirDecimalExponent) {
  // The decimal exponent is estimated from the binary one; its edges are where
  // a wrong estimate would show.
  if (std::numeric_limits<long double>::digits != 64) GTEST_SKIP() << "needs the C library's 80-bit printf";
  for (uint16_t exponent = 1; exponent < 0x7FFF; ++exponent) {
    // The lowest and the highest significand of a binary exponent: the power of two itself, and
    // the last value before the next one.
    for (const uint64_t significand : {kIntegerBit, ~uint64_t{0}}) {
      const Extended80 value = Extended80::FromBits(exponent, significand);
      if (NearTheHalfUpBoundary(NativeOf(value))) continue;
      ASSERT_EQ(Decompose(FormatNumberText(value, DecimalMark())), Expected(NativeOf(value))) << BitsText(value);
    }
  }
}

// Compares texts, not bits: a third written as 0.333333333333333 parses to another value than the
// original, yet that value must be written the same way again.
TEST(FormatNumberTextTest, FormattingTheParseOfAnOutputGivesItBack) {
  std::mt19937_64 random(15);
  for (int i = 0; i < 100'000; ++i) {
    // Normal numbers of both signs; zeros and subnormals are left to the table.
    const Extended80 value = Extended80::FromBits(
        static_cast<uint16_t>((random() % 2 ? 0x8000 : 0) | (1 + random() % 0x7FFE)), random() | kIntegerBit);
    const std::string text = FormatNumberText(value, DecimalMark());
    ASSERT_EQ(FormatNumberText(ParseNumberText(text, DecimalMark()), DecimalMark()), text) << BitsText(value);
  }
}

}  // namespace
}  // namespace kelbrin
