#pragma once
// Extended80 in integer arithmetic, for processors without the x87. Every result,
// fault flag and NaN it makes is the one the x87 makes with precision control
// 64 bits, round to nearest-even and every fault masked, so that a calculation
// gives the same bits everywhere.
//
// Operands the x87 calls unsupported (unnormals, pseudo-NaNs, pseudo-infinities)
// are invalid operands here too: they raise the invalid flag and give the default
// NaN. Pseudo-denormals are read by their value, as the x87 reads them.
//
// Its fault flags, like the x87's status word, are its own (SoftFaultFlags.h).

#include <cstdint>

#include "Extended80Format.h"

namespace kelbrin {

class SoftExtended80 {
 public:
  constexpr SoftExtended80() = default;

  static constexpr SoftExtended80 FromBits(uint16_t signExponent, uint64_t significand) {
    return SoftExtended80(signExponent, significand);
  }
  constexpr Extended80Bits Bits() const { return {signExponent_, significand_}; }

  static SoftExtended80 FromUint64(uint64_t n);

  friend SoftExtended80 operator+(SoftExtended80 a, SoftExtended80 b);
  friend SoftExtended80 operator-(SoftExtended80 a, SoftExtended80 b);
  friend SoftExtended80 operator*(SoftExtended80 a, SoftExtended80 b);
  friend SoftExtended80 operator/(SoftExtended80 a, SoftExtended80 b);
  friend constexpr SoftExtended80 operator-(SoftExtended80 a) {
    return SoftExtended80(static_cast<uint16_t>(a.signExponent_ ^ kSignBit), a.significand_);
  }
  friend SoftExtended80 SquareRoot(SoftExtended80 a);

  friend SoftExtended80 RoundToIntegral(SoftExtended80 a);
  // Truncates toward zero; a value outside [-2^63, 2^63), an infinity or a NaN
  // gives -2^63 and the invalid flag, as the x87's integer store does.
  friend int64_t ToInt64(SoftExtended80 a);

  friend bool Less(SoftExtended80 a, SoftExtended80 b);
  friend bool Equal(SoftExtended80 a, SoftExtended80 b);

 private:
  constexpr SoftExtended80(uint16_t signExponent, uint64_t significand)
      : signExponent_(signExponent), significand_(significand) {}

  uint16_t signExponent_ = 0;
  uint64_t significand_ = 0;
};

// Holds the software arithmetic's environment for a calculation. Precision and
// rounding are fixed, so only the fault flags need to come back as they were.
class SoftFpuGuard {
 public:
  SoftFpuGuard();
  ~SoftFpuGuard();
  SoftFpuGuard(const SoftFpuGuard&) = delete;
  SoftFpuGuard& operator=(const SoftFpuGuard&) = delete;

 private:
  uint16_t savedFlags_;
};

}  // namespace kelbrin
