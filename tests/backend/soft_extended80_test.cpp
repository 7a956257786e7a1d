// The software Extended80 on its own, on every processor: results worked out by
// hand at the places the x87 rules decide (ties, range edges, faults, NaNs),
// and the guard that gives the caller its fault flags back.

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <functional>
#include <string>

#include "SoftExtended80.h"
#include "SoftFaultFlags.h"

namespace kelbrin {
namespace {

using Soft = SoftExtended80;

// The flags are compared for equality, so a row marked with this fails if the operation raises any
// flag at all.
constexpr uint16_t kNone = 0;

// The first word holds the sign above a 15-bit exponent biased by 0x3FFF, the second the
// significand with its integer bit written out. So 0x3FFF with only the integer bit is 1, 0x3FFE
// is 1/2, and 0xBFFF is 0x3FFF with the sign bit set.
constexpr Extended80Bits kOne{0x3FFF, kIntegerBit};
constexpr Extended80Bits kMinusOne{0xBFFF, kIntegerBit};
constexpr Extended80Bits kZero{0, 0};
constexpr Extended80Bits kMinusZero{kSignBit, 0};
constexpr Extended80Bits kHalf{0x3FFE, kIntegerBit};
constexpr Extended80Bits kInfinity{0x7FFF, kIntegerBit};
constexpr Extended80Bits kMinusInfinity{0xFFFF, kIntegerBit};
// The quiet NaN the x87 gives for a masked invalid operation; its sign bit is set, so an
// implementation that returns the positive pattern fails.
constexpr Extended80Bits kDefaultNaN{0xFFFF, 0xC000000000000000};
constexpr Extended80Bits kLargest{0x7FFE, 0xFFFFFFFFFFFFFFFF};
// Exponent fields 1 and 0 share one scale, so the subnormals run on below this value without a
// gap, down to a significand of 1.
constexpr Extended80Bits kSmallestNormal{0x0001, kIntegerBit};
constexpr Extended80Bits kSmallestSubnormal{0x0000, 1};

// One row of the table. Operations on a single operand leave b as {} and ignore it. The faults are
// the complete set expected, not a minimum.
struct Case {
  const char* name;
  std::function<Soft(Soft, Soft)> op;
  Extended80Bits a, b;
  Extended80Bits result;
  uint16_t faults;
};

// GoogleTest finds this by argument-dependent lookup and names the row in its messages instead of
// dumping the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Results are compared as this text, so a failure shows both bit patterns in hex. It also makes
// the comparison one of bits, not of values: plus and minus zero differ, and a NaN matches itself.
std::string Text(Extended80Bits bits) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X %016" PRIX64, bits.signExponent, bits.significand);
  return text;
}

Soft Of(Extended80Bits bits) { return Soft::FromBits(bits.signExponent, bits.significand); }

// Each operation takes two operands, even the square root and the rounding, so that all of them
// fit the one signature in Case.
const auto kAdd = [](Soft a, Soft b) { return a + b; };
const auto kSubtract = [](Soft a, Soft b) { return a - b; };
const auto kMultiply = [](Soft a, Soft b) { return a * b; };
const auto kDivide = [](Soft a, Soft b) { return a / b; };
const auto kSquareRoot = [](Soft a, Soft) { return SquareRoot(a); };
const auto kRoundToIntegral = [](Soft a, Soft) { return RoundToIntegral(a); };

class SoftArithmeticTest : public testing::TestWithParam<Case> {};

TEST_P(SoftArithmeticTest, GivesTheX87Result) {
  const Case& c = GetParam();
  // Flags accumulate until they are cleared, so without this an earlier case's fault would show up
  // in this one.
  SetSoftFaultFlags(0);
  const Extended80Bits result = c.op(Of(c.a), Of(c.b)).Bits();
  EXPECT_EQ(Text(result), Text(c.result));
  EXPECT_EQ(SoftFaultFlags(), c.faults);
}

// An exponent 64 below the other operand's makes half a unit in the last place: 0x3FFF - 0x3FBF =
// 64, and 0x7FFE - 0x7FBE likewise. Such ties go to the even significand, so 1 stays 1, while an
// all-ones significand is odd, rounds up and carries into the next exponent, or into infinity from
// the largest value. In the subnormals, 3 units halved are 1.5 and tie to 2, and 1 unit halved
// ties to 0. One third continues with the bits 1010..., more than half a unit, so its last digit
// goes from A to B.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoftArithmeticTest,
    testing::Values(
        Case{"HalfUlpTieStaysEven", kAdd, kOne, {0x3FBF, kIntegerBit}, kOne, kNone},
        Case{"ThreeQuartersUlpRoundsUp", kAdd, kOne, {0x3FBF, 0xC000000000000000}, {0x3FFF, 0x8000000000000001}, kNone},
        Case{"TieOnOddRoundsUp",
             kAdd,
             {0x3FFF, 0x8000000000000001},
             {0x3FBF, kIntegerBit},
             {0x3FFF, 0x8000000000000002},
             kNone},
        Case{"CarryOutOfTheSignificand",
             kAdd,
             {0x3FFF, 0xFFFFFFFFFFFFFFFF},
             {0x3FBF, kIntegerBit},
             {0x4000, kIntegerBit},
             kNone},
        Case{"ExactCancellationIsPlusZero", kSubtract, kOne, kOne, kZero, kNone},
        Case{"MinusZeroPlusMinusZero", kAdd, kMinusZero, kMinusZero, kMinusZero, kNone},
        Case{"LargestPlusHalfUlpOverflows", kAdd, kLargest, {0x7FBE, kIntegerBit}, kInfinity, kOverflowFlag},
        Case{"LargestTimesTwoOverflows", kMultiply, kLargest, {0x4000, kIntegerBit}, kInfinity, kOverflowFlag},
        Case{"InfinityMinusInfinity", kSubtract, kInfinity, kInfinity, kDefaultNaN, kInvalidFlag},
        Case{"ZeroTimesInfinity", kMultiply, kZero, kMinusInfinity, kDefaultNaN, kInvalidFlag},
        Case{"SmallestNormalHalved", kMultiply, kSmallestNormal, kHalf, {0x0000, 0x4000000000000000}, kNone},
        Case{"SmallestSubnormalHalvedTiesToZero", kMultiply, kSmallestSubnormal, kHalf, kZero, kNone},
        Case{"ThreeSubnormalUnitsHalvedTieToTwo", kMultiply, {0x0000, 3}, kHalf, {0x0000, 2}, kNone},
        Case{"SubnormalRoundsUpToSmallestNormal",
             kAdd,
             {0x0000, 0x7FFFFFFFFFFFFFFF},
             kSmallestSubnormal,
             kSmallestNormal,
             kNone},
        Case{"OneThird", kDivide, kOne, {0x4000, 0xC000000000000000}, {0x3FFD, 0xAAAAAAAAAAAAAAAB}, kNone},
        Case{"ZeroByZero", kDivide, kZero, kMinusZero, kDefaultNaN, kInvalidFlag},
        Case{"MinusOneByZero", kDivide, kMinusOne, kZero, kMinusInfinity, kDivisionByZeroFlag},
        Case{"InfinityByZeroIsNoFault", kDivide, kInfinity, kZero, kInfinity, kNone},
        Case{"SquareRootOfTwo", kSquareRoot, {0x4000, kIntegerBit}, {}, {0x3FFF, 0xB504F333F9DE6484}, kNone},
        Case{"SquareRootOfMinusOne", kSquareRoot, kMinusOne, {}, kDefaultNaN, kInvalidFlag},
        Case{"SquareRootOfMinusZero", kSquareRoot, kMinusZero, {}, kMinusZero, kNone},
        Case{"QuietNaNPassesThrough", kAdd, {0x7FFF, 0xC000000000000123}, kOne, {0x7FFF, 0xC000000000000123}, kNone},
        Case{"SignalingNaNIsQuieted",
             kMultiply,
             kOne,
             {0xFFFF, 0x8000000000000123},
             {0xFFFF, 0xC000000000000123},
             kInvalidFlag},
        Case{"LargerNaNSignificandWins",
             kAdd,
             {0xFFFF, 0xC000000000000001},
             {0x7FFF, 0xC000000000000002},
             {0x7FFF, 0xC000000000000002},
             kNone},
        Case{"EqualNaNSignificandsGiveThePositive",
             kSubtract,
             {0xFFFF, 0xC000000000000001},
             {0x7FFF, 0xC000000000000001},
             {0x7FFF, 0xC000000000000001},
             kNone},
        Case{"UnnormalIsInvalid", kAdd, {0x3FFF, 0x4000000000000000}, kOne, kDefaultNaN, kInvalidFlag},
        Case{"PseudoDenormalReadsByValue", kAdd, {0x0000, kIntegerBit}, kZero, kSmallestNormal, kNone},
        Case{
            "TwoAndAHalfRoundsToTwo", kRoundToIntegral, {0x4000, 0xA000000000000000}, {}, {0x4000, kIntegerBit}, kNone},
        Case{"ThreeAndAHalfRoundsToFour",
             kRoundToIntegral,
             {0x4000, 0xE000000000000000},
             {},
             {0x4001, kIntegerBit},
             kNone},
        Case{"MinusHalfRoundsToMinusZero", kRoundToIntegral, {0xBFFE, kIntegerBit}, {}, kMinusZero, kNone}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(SoftConversionTest, FromUint64IsExact) {
  // All 64 bits fit the significand, so nothing is rounded; the exponent is 0x3FFF + 63 = 0x403E.
  // The inner parentheses keep the comma between the braces from splitting the macro's arguments.
  EXPECT_EQ(Soft::FromUint64(UINT64_MAX).Bits(), (Extended80Bits{0x403E, 0xFFFFFFFFFFFFFFFF}));
  // Zero has no leading one to normalise to, and must come out with a zero exponent field.
  EXPECT_EQ(Soft::FromUint64(0).Bits(), kZero);
}

TEST(SoftConversionTest, ToInt64TruncatesAndMarksWhatDoesNotFit) {
  SetSoftFaultFlags(0);
  EXPECT_EQ(ToInt64(Of({0xC03E, kIntegerBit})), INT64_MIN);  // -2^63 fits
  // 0xC000 is the sign with exponent 1, and the significand is 1.75, so the value is -3.5.
  // Rounding to nearest even would give -4; truncation gives -3.
  EXPECT_EQ(ToInt64(Of({0xC000, 0xE000000000000000})), -3);  // -3.5
  // This check has to come before the conversion that faults, since the flag then stays set.
  EXPECT_EQ(SoftFaultFlags(), kNone);
  // The result is the same INT64_MIN that -2^63 gives legitimately; only the invalid flag tells
  // the two apart.
  EXPECT_EQ(ToInt64(Of({0x403E, kIntegerBit})), INT64_MIN);  // 2^63 does not
  EXPECT_EQ(SoftFaultFlags(), kInvalidFlag);
}

TEST(SoftComparisonTest, ZerosAreEqualAndNaNsUnordered) {
  SetSoftFaultFlags(0);
  EXPECT_TRUE(Equal(Of(kZero), Of(kMinusZero)));
  EXPECT_FALSE(Less(Of(kMinusZero), Of(kZero)));
  EXPECT_TRUE(Less(Of(kMinusInfinity), Of(kSmallestSubnormal)));
  // A quiet NaN is unequal even to itself, and Equal raises no fault for it, which the flag check
  // below confirms.
  EXPECT_FALSE(Equal(Of(kDefaultNaN), Of(kDefaultNaN)));
  EXPECT_EQ(SoftFaultFlags(), kNone);
  // Less, unlike Equal, does raise the invalid flag for a quiet NaN, so it runs after the check
  // that no flag is set.
  EXPECT_FALSE(Less(Of(kDefaultNaN), Of(kOne)));
  EXPECT_EQ(SoftFaultFlags(), kInvalidFlag);
}

TEST(SoftFpuGuardTest, GivesTheCallerItsFlagsBack) {
  // The caller's flag differs from the one raised under the guard, so a flag that leaks out and a
  // flag that is lost both show.
  SetSoftFaultFlags(kOverflowFlag);
  {
    SoftFpuGuard guard;
    // Clearing here leaves the division's flag as the only one, whatever the guard does to the
    // flags on entry.
    SetSoftFaultFlags(0);
    (void)(Of(kOne) / Of(kZero));
    EXPECT_EQ(SoftFaultFlags(), kDivisionByZeroFlag);
  }
  // Read after the guard's scope has closed: overflow is back, and division by zero has not been
  // added to it.
  EXPECT_EQ(SoftFaultFlags(), kOverflowFlag);
  // The flags outlive the test, so it leaves none set for the next one.
  SetSoftFaultFlags(0);
}

}  // namespace
}  // namespace kelbrin
