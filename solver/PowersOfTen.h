#pragma once
// Scaling by a power of ten with three tables of Extended80 constants, the one
// method shared by reading and writing number texts.

#include "Extended80.h"

namespace kelbrin {

#include "PowersOfTenTable.inc"

// Powers of ten at or above this one are never needed: exponents are read up to
// 4999 and no finite Extended80 is below 1e-4951.
inline constexpr int kScaleLimit = 5120;

// m × 10^n for n >= 0, m / 10^-n for n < 0, n < kScaleLimit: m times (or divided
// by) A[|n| mod 32], then B[(|n| div 32) mod 16] unless that index is 0, then
// C[|n| div 512] unless that index is 0, each step rounding once to nearest-even.
// For n <= -kScaleLimit the result is zero. Faults are silent: overflow gives
// infinity, underflow a subnormal or zero.
inline Extended80 ScaleByPowerOfTen(Extended80 m, int n) {
  if (n <= -kScaleLimit) return Extended80();
  const unsigned magnitude = n < 0 ? static_cast<unsigned>(-n) : static_cast<unsigned>(n);
  const unsigned a = magnitude % 32, b = (magnitude / 32) % 16, c = magnitude / 512;
  if (n >= 0) {
    m = m * kPowersA[a];
    if (b != 0) m = m * kPowersB[b - 1];
    if (c != 0) m = m * kPowersC[c - 1];
  } else {
    m = m / kPowersA[a];
    if (b != 0) m = m / kPowersB[b - 1];
    if (c != 0) m = m / kPowersC[c - 1];
  }
  return m;
}

}  // namespace kelbrin
