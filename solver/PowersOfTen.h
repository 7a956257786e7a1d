#pragma once
// Scaling by a power of ten with three tables of Extended80 constants, the one
// method shared by reading and writing number texts.

#include <iterator>

#include "Extended80.h"

namespace kelbrin {

#include "PowersOfTenTable.inc"

// The first power of ten the tables cannot make; scaling down by it or more
// gives zero.
inline constexpr int kScaleLimit = 5120;

// The steps below take |n| mod 32 from A, the next four bits from B and the rest
// from C (each without its 10^0): the tables must hold exactly those powers.
static_assert(std::size(kPowersA) == 32, "A holds 10^0 to 10^31");
static_assert(std::size(kPowersB) == 16 - 1, "B holds 10^(32k) for k = 1 to 15");
static_assert(kScaleLimit % 512 == 0 && std::size(kPowersC) == kScaleLimit / 512 - 1,
              "C holds 10^(512k) for every |n| div 512 = k of an n below kScaleLimit, and no more");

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
