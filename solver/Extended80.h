#pragma once
// The 80-bit extended-precision number every input, step and result is held in
// (Extended80Format.h), and the choice of the backend that computes with it.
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
// Everything outside the backends works on these names alone.

#include <cstdint>

#include "Extended80Format.h"

// The x87 backend exists wherever long double is the x87 format, the software one
// everywhere, so that tests can hold the two against each other. Extended80 is
// the x87 one where it exists, unless KELBRIN_SOFT_EXTENDED80 asks for the other.
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && (defined(__x86_64__) || defined(__i386__)) && \
    !defined(KELBRIN_SOFT_EXTENDED80)
#include "X87Extended80.h"
namespace kelbrin {
using Extended80 = X87Extended80;
using FpuGuard = X87FpuGuard;
}  // namespace kelbrin
#else
#include "SoftExtended80.h"
namespace kelbrin {
using Extended80 = SoftExtended80;
using FpuGuard = SoftFpuGuard;
}  // namespace kelbrin
#endif

namespace kelbrin {

// The Extended80 holding the integer n exactly (every n below 2^64 fits).
constexpr Extended80 ExactInteger(uint64_t n) {
  if (n == 0) return Extended80::FromBits(0, 0);
  const int width = 64 - __builtin_clzll(n);
  return Extended80::FromBits(static_cast<uint16_t>(kExponentBias + width - 1), n << (64 - width));
}

// 2^63: the end of the signed 64-bit range, and where the spacing of Extended80
// values becomes exactly 1.
inline constexpr Extended80 kTwoPow63 = ExactInteger(kIntegerBit);

}  // namespace kelbrin
