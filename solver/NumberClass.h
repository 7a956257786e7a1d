#pragma once
// What an Extended80 bit pattern stands for, read from the bits alone so that it
// means the same on every backend, including the encodings the x87 never makes.

#include "Extended80.h"

namespace kelbrin {

enum class NumberClass {
  Zero,       // either sign
  Subnormal,  // exponent field 0 with a non-zero significand (pseudo-denormals too)
  Normal,     // exponent field 1..0x7FFE with the integer bit set
  Infinity,   // exponent field 0x7FFF, significand exactly the integer bit
  NaN,        // every other pattern: NaNs, pseudo-NaNs, pseudo-infinities, unnormals
};

constexpr NumberClass Classify(Extended80 value) {
  const Extended80Bits bits = value.Bits();
  const uint16_t exponent = bits.signExponent & kExponentFieldMax;
  if (exponent == 0) return bits.significand == 0 ? NumberClass::Zero : NumberClass::Subnormal;
  if (exponent == kExponentFieldMax) return bits.significand == kIntegerBit ? NumberClass::Infinity : NumberClass::NaN;
  return (bits.significand & kIntegerBit) ? NumberClass::Normal : NumberClass::NaN;
}

constexpr bool IsZero(Extended80 value) { return Classify(value) == NumberClass::Zero; }
constexpr bool IsNegative(Extended80 value) { return (value.Bits().signExponent & kSignBit) != 0; }

}  // namespace kelbrin
