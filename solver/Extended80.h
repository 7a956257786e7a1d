#pragma once
// The 80-bit extended-precision number every input, step and result is held in:
// 1 sign bit, a 15-bit exponent field with bias 16383 and a 64-bit significand
// with an explicit integer bit.
//
// Each backend (X87Extended80.h, SoftExtended80.h) supplies a number class, which
// becomes `Extended80` below, with
//   - `static constexpr Extended80 FromBits(uint16_t signExponent, uint64_t significand)`
//     and `Extended80Bits Bits() const`;
//   - `static Extended80 FromUint64(uint64_t)`, rounding to nearest-even;
//   - the operators + - * / and unary -, and `SquareRoot(Extended80)`, each rounding its
//     exact result once to 64 significant bits, to nearest with ties to even, giving the
//     IEEE default result (infinity, NaN, subnormal) where the operation faults;
//   - `RoundToIntegral(Extended80)` (nearest, ties to even) and `ToInt64(Extended80)`
//     for an integral value inside the signed 64-bit range;
//   - `Less`, `Equal` for ordered comparison;
// and a guard class, which becomes `FpuGuard`: it holds the arithmetic environment
// of a calculation (64-bit significand, round to nearest-even) for its lifetime and
// leaves the environment of its caller, control settings and status flags alike,
// as it found it.
//
// Everything outside the backend works on these names alone.

#include <cstdint>

namespace kelbrin {

struct Extended80Bits {
  uint16_t signExponent;  // sign in bit 15, biased exponent in bits 0-14
  uint64_t significand;   // integer bit in bit 63

  friend constexpr bool operator==(const Extended80Bits&, const Extended80Bits&) = default;
};

inline constexpr uint16_t kExponentBias = 16383;
inline constexpr uint16_t kExponentFieldMax = 0x7FFF;
inline constexpr uint64_t kIntegerBit = uint64_t{1} << 63;

}  // namespace kelbrin

#include "SoftExtended80.h"

// The x87 backend exists wherever long double is the x87 format, the software one
// everywhere, so that tests can hold the two against each other. Extended80 is
// the x87 one where it exists, unless KELBRIN_SOFT_EXTENDED80 asks for the other.
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && (defined(__x86_64__) || defined(__i386__))
#define KELBRIN_HAS_X87_EXTENDED80 1
#include "X87Extended80.h"
#endif

namespace kelbrin {

#if defined(KELBRIN_HAS_X87_EXTENDED80) && !defined(KELBRIN_SOFT_EXTENDED80)
using Extended80 = X87Extended80;
using FpuGuard = X87FpuGuard;
#else
using Extended80 = SoftExtended80;
using FpuGuard = SoftFpuGuard;
#endif

// The Extended80 holding the integer n exactly (every n below 2^64 fits).
constexpr Extended80 ExactInteger(uint64_t n) {
  if (n == 0) return Extended80::FromBits(0, 0);
  const int width = 64 - __builtin_clzll(n);
  return Extended80::FromBits(static_cast<uint16_t>(kExponentBias + width - 1), n << (64 - width));
}

}  // namespace kelbrin
