// The software Extended80: each operation works on the exact result in integer
// arithmetic and rounds it once.

#include "SoftExtended80.h"

#include <utility>

#include "SoftFaultFlags.h"
#include "UInt128.h"

namespace kelbrin {
namespace {

#ifdef __SIZEOF_INT128__
using Wide = unsigned __int128;
#else
using Wide = UInt128;
#endif

constexpr uint64_t kQuietBit = uint64_t{1} << 62;

thread_local uint16_t faultFlags = 0;

void Raise(uint16_t flag) { faultFlags |= flag; }

// What the x87 makes of an operand, by its bits.
enum class Operand { Zero, Finite, Infinity, NaN, Unsupported };

Operand Kind(Extended80Bits bits) {
  const uint16_t exponent = bits.signExponent & kExponentFieldMax;
  if (exponent == 0) return bits.significand == 0 ? Operand::Zero : Operand::Finite;
  if (!(bits.significand & kIntegerBit)) return Operand::Unsupported;
  if (exponent == kExponentFieldMax) return bits.significand == kIntegerBit ? Operand::Infinity : Operand::NaN;
  return Operand::Finite;
}

bool IsSignaling(Extended80Bits bits) { return Kind(bits) == Operand::NaN && !(bits.significand & kQuietBit); }
bool IsNegativeBits(Extended80Bits bits) { return (bits.signExponent & kSignBit) != 0; }
uint16_t SignOf(bool negative) { return negative ? kSignBit : 0; }

SoftExtended80 Zero(bool negative) { return SoftExtended80::FromBits(SignOf(negative), 0); }
SoftExtended80 Infinity(bool negative) {
  return SoftExtended80::FromBits(SignOf(negative) | kExponentFieldMax, kIntegerBit);
}

// The x87's default NaN, the "real indefinite", with the invalid flag.
SoftExtended80 Invalid() {
  Raise(kInvalidFlag);
  return SoftExtended80::FromBits(kSignBit | kExponentFieldMax, kIntegerBit | kQuietBit);
}

SoftExtended80 Quieted(Extended80Bits nan) {
  if (!(nan.significand & kQuietBit)) Raise(kInvalidFlag);
  return SoftExtended80::FromBits(nan.signExponent, nan.significand | kQuietBit);
}

// A NaN operand decides the result: a quiet one beats a signaling one, then the
// larger significand wins, and between equal significands the positive one.
SoftExtended80 PropagatedNaN(Extended80Bits a, Extended80Bits b) {
  if (Kind(a) != Operand::NaN) return Quieted(b);
  if (Kind(b) != Operand::NaN) return Quieted(a);
  if (IsSignaling(a) || IsSignaling(b)) Raise(kInvalidFlag);
  if (IsSignaling(a) != IsSignaling(b)) return Quieted(IsSignaling(a) ? b : a);
  if (a.significand != b.significand) return Quieted(a.significand > b.significand ? a : b);
  return Quieted(IsNegativeBits(a) ? b : a);
}

// A finite non-zero value: significand × 2^(exponent − bias − 63), the
// significand's bit 63 set. Subnormal values get an exponent below 1.
struct Unpacked {
  bool negative;
  int exponent;
  uint64_t significand;
};

Unpacked Unpack(Extended80Bits bits) {
  // Exponent field 0 scales like field 1: the integer bit is just not implied.
  int exponent = bits.signExponent & kExponentFieldMax;
  if (exponent == 0) exponent = 1;
  const int shift = __builtin_clzll(bits.significand);
  return {IsNegativeBits(bits), exponent - shift, bits.significand << shift};
}

int LeadingZeros(Wide m) {
  const uint64_t high = static_cast<uint64_t>(m >> 64);
  return high != 0 ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<uint64_t>(m));
}

// m >> n with every bit shifted out folded into bit 0, so that rounding still
// sees that the value lies above the truncated one.
Wide ShiftRightSticky(Wide m, int n) {
  if (n == 0) return m;
  if (n >= 128) return m != 0;
  return (m >> n) | ((m << (128 - n)) != 0);
}

// Rounds m × 2^(exponent − bias − 127) once to nearest-even: to a normal value,
// to a subnormal one or zero below the normal range, to infinity (overflow) above.
SoftExtended80 Rounded(bool negative, int exponent, Wide m) {
  if (m == 0) return Zero(negative);
  const int shift = LeadingZeros(m);
  m <<= shift;
  exponent -= shift;
  if (exponent < 1) {
    m = ShiftRightSticky(m, 1 - exponent);
    exponent = 0;
  }
  uint64_t significand = static_cast<uint64_t>(m >> 64);
  const uint64_t rest = static_cast<uint64_t>(m);
  if (rest > kIntegerBit || (rest == kIntegerBit && (significand & 1))) {
    if (++significand == 0) {
      significand = kIntegerBit;
      ++exponent;
    } else if (exponent == 0 && (significand & kIntegerBit)) {
      exponent = 1;  // a subnormal rounded up to the smallest normal value
    }
  }
  if (exponent >= kExponentFieldMax) {
    Raise(kOverflowFlag);
    return Infinity(negative);
  }
  return SoftExtended80::FromBits(static_cast<uint16_t>(SignOf(negative) | exponent), significand);
}

bool IsUnsupported(Extended80Bits a) { return Kind(a) == Operand::Unsupported; }
bool IsNaNOrUnsupported(Extended80Bits a) { return Kind(a) == Operand::NaN || IsUnsupported(a); }

// An operand the x87 cannot compute with decides the result before any NaN does.
SoftExtended80 SpecialOperands(Extended80Bits a, Extended80Bits b) {
  if (IsUnsupported(a) || IsUnsupported(b)) return Invalid();
  return PropagatedNaN(a, b);
}

SoftExtended80 Sum(Extended80Bits a, Extended80Bits b, bool subtract) {
  if (IsNaNOrUnsupported(a) || IsNaNOrUnsupported(b)) return SpecialOperands(a, b);
  if (subtract) b.signExponent ^= kSignBit;
  const Operand kindA = Kind(a), kindB = Kind(b);
  if (kindA == Operand::Infinity) {
    if (kindB == Operand::Infinity && IsNegativeBits(a) != IsNegativeBits(b)) return Invalid();
    return SoftExtended80::FromBits(a.signExponent, a.significand);
  }
  if (kindB == Operand::Infinity) return SoftExtended80::FromBits(b.signExponent, b.significand);
  if (kindA == Operand::Zero && kindB == Operand::Zero) return Zero(IsNegativeBits(a) && IsNegativeBits(b));
  // x + 0 is x, in the x87's encoding of it: a pseudo-denormal comes out normal.
  if (kindA == Operand::Zero || kindB == Operand::Zero) {
    const Unpacked x = Unpack(kindA == Operand::Zero ? b : a);
    return Rounded(x.negative, x.exponent, Wide{x.significand} << 64);
  }

  Unpacked x = Unpack(a), y = Unpack(b);
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) std::swap(x, y);
  // 63 bits of room below the larger significand keep the rounding exact after
  // a cancellation of at most one bit; larger cancellations lose no bits at all.
  const Wide larger = Wide{x.significand} << 63;
  const Wide smaller = ShiftRightSticky(Wide{y.significand} << 63, x.exponent - y.exponent);
  if (x.negative == y.negative) return Rounded(x.negative, x.exponent + 1, larger + smaller);
  const Wide difference = larger - smaller;
  return difference == 0 ? Zero(false) : Rounded(x.negative, x.exponent + 1, difference);
}

}  // namespace

uint16_t SoftFaultFlags() { return faultFlags; }
void SetSoftFaultFlags(uint16_t flags) { faultFlags = flags; }

SoftFpuGuard::SoftFpuGuard() : savedFlags_(faultFlags) {}
SoftFpuGuard::~SoftFpuGuard() { faultFlags = savedFlags_; }

SoftExtended80 SoftExtended80::FromUint64(uint64_t n) { return Rounded(false, kExponentBias + 63, Wide{n} << 64); }

SoftExtended80 operator+(SoftExtended80 a, SoftExtended80 b) { return Sum(a.Bits(), b.Bits(), false); }
SoftExtended80 operator-(SoftExtended80 a, SoftExtended80 b) { return Sum(a.Bits(), b.Bits(), true); }

SoftExtended80 operator*(SoftExtended80 a, SoftExtended80 b) {
  const Extended80Bits x = a.Bits(), y = b.Bits();
  if (IsNaNOrUnsupported(x) || IsNaNOrUnsupported(y)) return SpecialOperands(x, y);
  const bool negative = IsNegativeBits(x) != IsNegativeBits(y);
  const Operand kindX = Kind(x), kindY = Kind(y);
  if (kindX == Operand::Infinity || kindY == Operand::Infinity) {
    if (kindX == Operand::Zero || kindY == Operand::Zero) return Invalid();
    return Infinity(negative);
  }
  if (kindX == Operand::Zero || kindY == Operand::Zero) return Zero(negative);
  const Unpacked p = Unpack(x), q = Unpack(y);
  // The product of two 64-bit significands is exact in 128 bits.
  return Rounded(negative, p.exponent + q.exponent - kExponentBias + 1, Wide{p.significand} * q.significand);
}

SoftExtended80 operator/(SoftExtended80 a, SoftExtended80 b) {
  const Extended80Bits x = a.Bits(), y = b.Bits();
  if (IsNaNOrUnsupported(x) || IsNaNOrUnsupported(y)) return SpecialOperands(x, y);
  const bool negative = IsNegativeBits(x) != IsNegativeBits(y);
  const Operand kindX = Kind(x), kindY = Kind(y);
  if (kindX == Operand::Infinity) return kindY == Operand::Infinity ? Invalid() : Infinity(negative);
  if (kindY == Operand::Infinity) return Zero(negative);
  if (kindY == Operand::Zero) {
    if (kindX == Operand::Zero) return Invalid();
    Raise(kDivisionByZeroFlag);
    return Infinity(negative);
  }
  if (kindX == Operand::Zero) return Zero(negative);

  const Unpacked p = Unpack(x), q = Unpack(y);
  // A dividend shifted so that the first quotient word lies in [2^63, 2^64);
  // the second word and the remainder's sticky bit complete 128 quotient bits.
  const bool atLeastDivisor = p.significand >= q.significand;
  const Wide dividend = Wide{p.significand} << (atLeastDivisor ? 63 : 64);
  const uint64_t high = static_cast<uint64_t>(dividend / q.significand);
  const Wide remainder = (dividend % q.significand) << 64;
  const uint64_t low = static_cast<uint64_t>(remainder / q.significand);
  const bool inexact = remainder % q.significand != 0;
  const Wide quotient = (Wide{high} << 64) | low | inexact;
  return Rounded(negative, p.exponent - q.exponent + kExponentBias - 1 + atLeastDivisor, quotient);
}

SoftExtended80 SquareRoot(SoftExtended80 a) {
  const Extended80Bits x = a.Bits();
  switch (Kind(x)) {
    case Operand::Unsupported:
      return Invalid();
    case Operand::NaN:
      return Quieted(x);
    case Operand::Zero:
      return a;
    case Operand::Infinity:
    case Operand::Finite:
      if (IsNegativeBits(x)) return Invalid();
      if (Kind(x) == Operand::Infinity) return a;
      break;
  }
  const Unpacked p = Unpack(x);
  // value = significand × 2^k; an even power of two leaves the root exact in scale.
  const int k = p.exponent - kExponentBias - 63;
  const bool odd = (k & 1) != 0;
  Wide radicand = Wide{p.significand} << (odd ? 63 : 64);
  const int half = (k - (odd ? 63 : 64)) / 2;

  // Digit by digit: root² <= radicand prefix, remainder = prefix − root².
  uint64_t root = 0;
  Wide remainder = 0;
  for (int i = 0; i < 64; ++i) {
    remainder = (remainder << 2) | (radicand >> 126);
    radicand <<= 2;
    const Wide trial = (Wide{root} << 2) | 1;
    root <<= 1;
    if (remainder >= trial) {
      remainder -= trial;
      root |= 1;
    }
  }
  // The root of a 64-bit significand is never halfway between two 64-bit
  // values, so the remainder only tells below or above the half.
  const uint64_t fraction = remainder == 0 ? 0 : remainder > root ? kIntegerBit | 1 : 1;
  return Rounded(false, half + kExponentBias + 127 - 64, (Wide{root} << 64) | fraction);
}

SoftExtended80 RoundToIntegral(SoftExtended80 a) {
  const Extended80Bits x = a.Bits();
  switch (Kind(x)) {
    case Operand::Unsupported:
      return Invalid();
    case Operand::NaN:
      return Quieted(x);
    case Operand::Zero:
    case Operand::Infinity:
      return a;
    case Operand::Finite:
      break;
  }
  const bool negative = IsNegativeBits(x);
  const int exponent = x.signExponent & kExponentFieldMax;
  if (exponent >= kExponentBias + 63) return a;  // no fraction bits
  if (exponent < kExponentBias - 1) return Zero(negative);
  const int fractionBits = kExponentBias + 63 - exponent;  // 1 to 64
  const Wide significand = x.significand;
  uint64_t integer = static_cast<uint64_t>(significand >> fractionBits);
  const Wide fraction = significand & ((Wide{1} << fractionBits) - 1);
  const Wide halfway = Wide{1} << (fractionBits - 1);
  if (fraction > halfway || (fraction == halfway && (integer & 1))) ++integer;
  return Rounded(negative, kExponentBias + 63, Wide{integer} << 64);
}

int64_t ToInt64(SoftExtended80 a) {
  constexpr int64_t kIndefinite = INT64_MIN;
  const Extended80Bits x = a.Bits();
  const Operand kind = Kind(x);
  if (kind == Operand::Zero) return 0;
  if (kind != Operand::Finite) {
    Raise(kInvalidFlag);
    return kIndefinite;
  }
  const bool negative = IsNegativeBits(x);
  const int exponent = x.signExponent & kExponentFieldMax;
  if (exponent < kExponentBias) return 0;
  const int shift = kExponentBias + 63 - exponent;
  if (shift <= 0) {
    if (!(negative && shift == 0 && x.significand == kIntegerBit)) Raise(kInvalidFlag);
    return kIndefinite;
  }
  const uint64_t magnitude = x.significand >> shift;  // below 2^63
  return negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
}

namespace {

enum class Order { Less, Equal, Greater, Unordered };

// Magnitudes compare as (exponent, significand) once a pseudo-denormal's
// exponent field 0 is read as the 1 it scales by.
Wide MagnitudeKey(Extended80Bits bits) {
  int exponent = bits.signExponent & kExponentFieldMax;
  if (exponent == 0 && (bits.significand & kIntegerBit)) exponent = 1;
  return (Wide{static_cast<uint64_t>(exponent)} << 64) | bits.significand;
}

Order Compare(Extended80Bits a, Extended80Bits b) {
  if (IsNaNOrUnsupported(a) || IsNaNOrUnsupported(b)) return Order::Unordered;
  if (Kind(a) == Operand::Zero && Kind(b) == Operand::Zero) return Order::Equal;
  const bool negativeA = IsNegativeBits(a), negativeB = IsNegativeBits(b);
  if (negativeA != negativeB) return negativeA ? Order::Less : Order::Greater;
  const Wide keyA = MagnitudeKey(a), keyB = MagnitudeKey(b);
  if (keyA == keyB) return Order::Equal;
  return (keyA < keyB) != negativeA ? Order::Less : Order::Greater;
}

}  // namespace

bool Less(SoftExtended80 a, SoftExtended80 b) {
  const Order order = Compare(a.Bits(), b.Bits());
  if (order == Order::Unordered) Raise(kInvalidFlag);
  return order == Order::Less;
}

bool Equal(SoftExtended80 a, SoftExtended80 b) {
  const Extended80Bits x = a.Bits(), y = b.Bits();
  if (IsSignaling(x) || IsSignaling(y) || IsUnsupported(x) || IsUnsupported(y)) Raise(kInvalidFlag);
  return Compare(x, y) == Order::Equal;
}

}  // namespace kelbrin
