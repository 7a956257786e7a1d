// The software Extended80 against the x87 itself: random operands of every kind,
// each operation's result compared bit for bit and its fault flags one for one.
//
// Every run draws new operands; KELBRIN_DIFFERENTIAL_SEED=N replays the run
// that a failure names.

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "SoftExtended80.h"
#include "SoftFaultFlags.h"
#include "X87Extended80.h"

namespace kelbrin {
namespace {

constexpr uint16_t kFaultFlags = kInvalidFlag | kDivisionByZeroFlag | kOverflowFlag;
constexpr uint64_t kQuietBit = uint64_t{1} << 62;
constexpr int kMaxExponent = kLargestFiniteExponentField;

// What an operation gave: a value's bits (an integer or a truth value in the
// significand) and the fault flags it raised.
struct Outcome {
  Extended80Bits bits;
  uint16_t faults;

  friend bool operator==(const Outcome&, const Outcome&) = default;
};

template <class Number>
Extended80Bits BitsOf(Number value) {
  return value.Bits();
}
Extended80Bits BitsOf(int64_t n) { return {0, static_cast<uint64_t>(n)}; }
Extended80Bits BitsOf(bool b) { return {0, b}; }

template <class Op>
Outcome OnX87(Extended80Bits a, Extended80Bits b) {
  X87Extended80 x = X87Extended80::FromBits(a.signExponent, a.significand);
  X87Extended80 y = X87Extended80::FromBits(b.signExponent, b.significand);
  // The operands pass through memory after the flags are cleared and the result
  // before they are read, so the operation stays between the two.
  asm volatile("fnclex" : "+m"(x), "+m"(y));
  auto result = Op{}(x, y);
  asm volatile("" : "+m"(result));
  uint16_t status;
  asm volatile("fnstsw %0" : "=am"(status));
  return {BitsOf(result), static_cast<uint16_t>(status & kFaultFlags)};
}

template <class Op>
Outcome InSoftware(Extended80Bits a, Extended80Bits b) {
  SetSoftFaultFlags(0);
  const auto result = Op{}(SoftExtended80::FromBits(a.signExponent, a.significand),
                           SoftExtended80::FromBits(b.signExponent, b.significand));
  return {BitsOf(result), static_cast<uint16_t>(SoftFaultFlags() & kFaultFlags)};
}

// Operands for the differential runs: every kind of value the x87 computes
// with, weighted towards the places where rounding and the range edges bite.
class OperandSource {
 public:
  explicit OperandSource(uint64_t seed) : random_(seed) {}

  uint64_t Word() { return random_(); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool OneIn(int n) { return Between(1, n) == 1; }
  uint16_t Sign() { return OneIn(2) ? kSignBit : 0; }

  // A significand with its integer bit: random, short (ties in products and
  // sums), or runs of ones (carries through every bit).
  uint64_t Significand() {
    switch (Between(0, 3)) {
      case 0:
        return kIntegerBit | Word();
      case 1:
        return ShortSignificand(Between(1, 64));
      case 2:
        return kIntegerBit | (~uint64_t{0} >> Between(1, 63));
      default:
        return ~uint64_t{0} << Between(0, 63);
    }
  }

  // A finite value of this exponent, made subnormal (or zero) below 1 and
  // clamped to the largest finite exponent above.
  Extended80Bits Finite(int exponent, uint64_t significand) {
    const uint16_t sign = Sign();
    if (exponent > kMaxExponent) exponent = kMaxExponent;
    if (exponent >= 1) return {static_cast<uint16_t>(sign | exponent), significand};
    const int shift = 1 - exponent;
    return {sign, shift >= 64 ? 0 : significand >> shift};
  }
  Extended80Bits Finite(int exponent) { return Finite(exponent, Significand()); }

  Extended80Bits Any() {
    const int pick = Between(0, 99);
    if (pick < 40) return Finite(kExponentBias + Between(-100, 100));
    if (pick < 60) return Finite(Between(1, kMaxExponent));
    if (pick < 68) return Finite(kMaxExponent - Between(0, 70));
    if (pick < 76) return Finite(1 + Between(0, 70));
    if (pick < 84) return Finite(Between(-63, 0));
    if (pick < 88) return {Sign(), 0};
    if (pick < 92) return Top(kIntegerBit);                                           // infinity
    if (pick < 96) return Top(kIntegerBit | kQuietBit | (Word() >> Between(2, 63)));  // quiet NaN
    if (pick < 98) return Top(kIntegerBit | (Word() >> 2) | 1);                       // signaling NaN
    if (pick < 99) return {Sign(), kIntegerBit | Word()};                             // pseudo-denormal
    // Unnormals, pseudo-NaNs and pseudo-infinities: no integer bit.
    return {static_cast<uint16_t>(Sign() | Between(1, kExponentFieldMax)), Word() >> 1};
  }

  // A pattern with the exponent field all ones.
  Extended80Bits Top(uint64_t significand) { return {static_cast<uint16_t>(Sign() | kExponentFieldMax), significand}; }

  // An exponent for a result: at the overflow edge, across the subnormal range
  // and the underflow edge, or anywhere.
  int ResultExponent() {
    switch (Between(0, 2)) {
      case 0:
        return kMaxExponent + Between(-2, 2);
      case 1:
        return Between(-66, 2);
      default:
        return Between(-70, kMaxExponent + 2);
    }
  }

  // An odd integer of `width` bits at the top of a significand.
  uint64_t ShortSignificand(int width) {
    const uint64_t odd = (kIntegerBit | Word()) >> (64 - width) | 1;
    return odd << (64 - width);
  }

 private:
  std::mt19937_64 random_;
};

int ExponentOf(Extended80Bits bits) { return bits.signExponent & kExponentFieldMax; }

struct Operands {
  Extended80Bits a, b;
};

Extended80Bits Negated(Extended80Bits bits) {
  return {static_cast<uint16_t>(bits.signExponent ^ kSignBit), bits.significand};
}

// The same magnitude twice: exact cancellation, infinity minus infinity, and
// NaNs whose significands tie.
Operands SameMagnitude(OperandSource& source) {
  const Extended80Bits a = source.Any();
  return {a, source.OneIn(2) ? a : Negated(a)};
}

Operands SumOperands(OperandSource& source) {
  const Extended80Bits a = source.Any();
  switch (source.Between(0, 9)) {
    case 0:  // exactly half a unit in the last place of a
      return {a, source.Finite(ExponentOf(a) - 64, kIntegerBit)};
    case 1:
      return SameMagnitude(source);
    case 2:
    case 3:
      return {a, source.Any()};
    default:
      return {a, source.Finite(ExponentOf(a) - source.Between(-3, 130))};
  }
}

Operands ProductOperands(OperandSource& source) {
  if (source.OneIn(5)) {  // 65 or 66 product bits: exact ties
    const int width = source.Between(1, 64);
    const int other = std::min(64, 65 - width + source.Between(0, 1));
    const int ea = kExponentBias + source.Between(-40, 40);
    return {source.Finite(ea, source.ShortSignificand(width)),
            source.Finite(source.ResultExponent() - ea + kExponentBias, source.ShortSignificand(other))};
  }
  if (source.OneIn(10)) return SameMagnitude(source);
  const Extended80Bits a = source.Any();
  if (source.OneIn(4)) return {a, source.Any()};
  return {a, source.Finite(source.ResultExponent() - ExponentOf(a) + kExponentBias)};
}

Operands QuotientOperands(OperandSource& source) {
  if (source.OneIn(10)) return SameMagnitude(source);
  const Extended80Bits a = source.Any();
  if (source.OneIn(4)) return {a, source.Any()};
  // A power-of-two divisor makes the subnormal results' exact ties.
  const uint64_t significand = source.OneIn(4) ? kIntegerBit : source.Significand();
  return {a, source.Finite(ExponentOf(a) - source.ResultExponent() + kExponentBias, significand)};
}

Operands RootOperands(OperandSource& source) {
  if (source.OneIn(5)) {  // exact squares
    const uint64_t root = (uint64_t{1} << 31) | (source.Word() >> 33);
    const uint64_t square = root * root;
    return {source.Finite(source.Between(1, kMaxExponent), square << __builtin_clzll(square)), {}};
  }
  return {source.Any(), {}};
}

Operands IntegralOperands(OperandSource& source) {
  if (source.OneIn(6)) {  // n + 1/2
    const int width = source.Between(1, 64);
    const uint64_t odd = ((kIntegerBit | source.Word()) >> (64 - width)) | 1;
    return {source.Finite(kExponentBias + width - 2, odd << (64 - width)), {}};
  }
  if (source.OneIn(8)) return {source.Any(), {}};
  return {source.Finite(kExponentBias + source.Between(-3, 66)), {}};
}

Operands IntegerOperands(OperandSource& source) {
  if (source.OneIn(10)) return {source.Any(), {}};
  if (source.OneIn(20)) return {{kSignBit | (kExponentBias + 63), kIntegerBit}, {}};  // -2^63
  return {source.Finite(kExponentBias + source.Between(-2, 64)), {}};
}

Operands UintOperands(OperandSource& source) { return {{0, source.Word() >> source.Between(0, 63)}, {}}; }

Operands ComparisonOperands(OperandSource& source) {
  const Extended80Bits a = source.Any();
  switch (source.Between(0, 5)) {
    case 0:
      return {a, a};
    case 1:
      return {a, Negated(a)};
    case 2:
      return {a, {a.signExponent, a.significand + 1}};
    default:
      return {a, source.Any()};
  }
}

constexpr auto kAdd = [](auto a, auto b) { return a + b; };
constexpr auto kSubtract = [](auto a, auto b) { return a - b; };
constexpr auto kMultiply = [](auto a, auto b) { return a * b; };
constexpr auto kDivide = [](auto a, auto b) { return a / b; };
constexpr auto kSquareRoot = [](auto a, auto) { return SquareRoot(a); };
constexpr auto kRoundToIntegral = [](auto a, auto) { return RoundToIntegral(a); };
constexpr auto kToInt64 = [](auto a, auto) { return ToInt64(a); };
constexpr auto kFromUint64 = [](auto a, auto) { return decltype(a)::FromUint64(a.Bits().significand); };
constexpr auto kLess = [](auto a, auto b) { return Less(a, b); };
constexpr auto kEqual = [](auto a, auto b) { return Equal(a, b); };

struct Operation {
  const char* name;
  Outcome (*onX87)(Extended80Bits, Extended80Bits);
  Outcome (*inSoftware)(Extended80Bits, Extended80Bits);
  Operands (*operands)(OperandSource&);
  int count;
};

template <class Op>
Operation Make(const char* name, Op, Operands (*operands)(OperandSource&), int count) {
  return {name, &OnX87<Op>, &InSoftware<Op>, operands, count};
}

void PrintTo(const Operation& operation, std::ostream* out) { *out << operation.name; }

std::string Text(Extended80Bits bits) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X %016" PRIX64, bits.signExponent, bits.significand);
  return text;
}

std::string Text(const Outcome& outcome) {
  char faults[16];
  std::snprintf(faults, sizeof faults, " faults %02X", outcome.faults);
  return Text(outcome.bits) + faults;
}

uint64_t RunSeed() {
  if (const char* text = std::getenv("KELBRIN_DIFFERENTIAL_SEED")) return std::strtoull(text, nullptr, 10);
  return (uint64_t{std::random_device{}()} << 32) | std::random_device{}();
}

class DifferentialTest : public testing::TestWithParam<Operation> {};

TEST_P(DifferentialTest, SoftwareMatchesX87) {
  const Operation& operation = GetParam();
  const uint64_t seed = RunSeed();
  RecordProperty("seed", std::to_string(seed));
  OperandSource source(seed);
  X87FpuGuard guard;
  int mismatches = 0;
  for (int i = 0; i < operation.count && mismatches < 10; ++i) {
    const Operands operands = operation.operands(source);
    const Outcome expected = operation.onX87(operands.a, operands.b);
    const Outcome actual = operation.inSoftware(operands.a, operands.b);
    if (expected == actual) continue;
    ++mismatches;
    ADD_FAILURE() << operation.name << " (" << Text(operands.a) << ", " << Text(operands.b)
                  << ")\n  x87:      " << Text(expected) << "\n  software: " << Text(actual)
                  << "\n  KELBRIN_DIFFERENTIAL_SEED=" << seed;
  }
}

// Ten and a half million operations in all, most of them on the four operators.
INSTANTIATE_TEST_SUITE_P(Operations, DifferentialTest,
                         testing::Values(Make("Add", kAdd, SumOperands, 2'000'000),
                                         Make("Subtract", kSubtract, SumOperands, 2'000'000),
                                         Make("Multiply", kMultiply, ProductOperands, 2'000'000),
                                         Make("Divide", kDivide, QuotientOperands, 2'000'000),
                                         Make("SquareRoot", kSquareRoot, RootOperands, 1'000'000),
                                         Make("RoundToIntegral", kRoundToIntegral, IntegralOperands, 500'000),
                                         Make("ToInt64", kToInt64, IntegerOperands, 250'000),
                                         Make("FromUint64", kFromUint64, UintOperands, 250'000),
                                         Make("Less", kLess, ComparisonOperands, 250'000),
                                         Make("Equal", kEqual, ComparisonOperands, 250'000)),
                         [](const testing::TestParamInfo<Operation>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelbrin
