/*
 * Checks how RoundNumber turns an Extended80 value into a 64-bit integer and how FormatIntegerText
 * writes such an integer. One table of rows pairs values with their rounded results; a second
 * holds values that must raise a CalcError of a given kind and message instead. The formatting
 * test stands alone and includes both ends of the integer range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "CalcError.h"
#include "NumberText.h"
#include "TestValues.h"

namespace kelbrin {
namespace {

using testing::Decimal;

struct RoundCase {
  const char* name;
  Extended80 value;
  int64_t expected;
};

class RoundNumberTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundNumberTest, RoundsToNearestWithTiesToEven) {
  EXPECT_EQ(RoundNumber(GetParam().value), GetParam().expected) << BitsText(GetParam().value);
}

// Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, and -0.5 gives 0. The last two
// rows are the exact ends of the int64_t range.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundNumberTest,
    ::testing::Values(RoundCase{"TieDown", Decimal("2.5"), 2}, RoundCase{"TieUp", Decimal("3.5"), 4},
                      RoundCase{"NegativeTie", Decimal("-2.5"), -2}, RoundCase{"NegativeHalf", Decimal("-0.5"), 0},
                      RoundCase{"OneAndAHalf", Decimal("1.5"), 2}, RoundCase{"BelowTie", Decimal("2.4999999"), 2},
                      RoundCase{"Subnormal", testing::kSmallestSubnormal, 0},
                      RoundCase{"LargestShown", Decimal("9.22337203685477e18"), 9223372036854770000},
                      RoundCase{"LargestInteger", Decimal("9223372036854775807"), INT64_MAX},
                      RoundCase{"SmallestInteger", Decimal("-9223372036854775808"), INT64_MIN}),
    [](const auto& info) { return std::string(info.param.name); });

class RoundNumberOutOfRangeTest : public ::testing::TestWithParam<Extended80> {};

TEST_P(RoundNumberOutOfRangeTest, RaisesInvalidOperation) {
  try {
    RoundNumber(GetParam());
    // Without this line a call that returned a number would pass the test unnoticed.
    ADD_FAILURE() << "rounded " << BitsText(GetParam());
  } catch (const CalcError& error) {
    EXPECT_EQ(error.kind(), CalcError::Kind::InvalidOperation);
    EXPECT_STREQ(error.what(), "Invalid floating point operation");
  }
}

// 9223372036854775807.5 is a tie whose even neighbour is 2^63, one more than INT64_MAX, so it
// fails although its integer part fits. The FromBits row is a NaN.
INSTANTIATE_TEST_SUITE_P(Values, RoundNumberOutOfRangeTest,
                         ::testing::Values(Decimal("9.22337203685478e18"), Decimal("-9.22337203685478e18"),
                                           Decimal("1e19"), Decimal("9223372036854775807.5"),
                                           Decimal("-9223372036854775809"), testing::kInfinity, -testing::kInfinity,
                                           Extended80::FromBits(0x7FFF, 0xC000000000000000), testing::kLargestFinite));

TEST(FormatIntegerTextTest, WritesPlainDecimalDigits) {
  EXPECT_EQ(FormatIntegerText(0), "0");
  EXPECT_EQ(FormatIntegerText(-7), "-7");
  EXPECT_EQ(FormatIntegerText(1'000'000), "1000000");
  EXPECT_EQ(FormatIntegerText(INT64_MAX), "9223372036854775807");
  // The magnitude of INT64_MIN does not fit in int64_t, so negating the value before writing its
  // digits would overflow.
  EXPECT_EQ(FormatIntegerText(INT64_MIN), "-9223372036854775808");
}

}  // namespace
}  // namespace kelbrin
