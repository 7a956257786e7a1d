#pragma once
// The 80-bit extended format that both backends hold their numbers in: 1 sign
// bit, a 15-bit exponent field with bias 16383 and a 64-bit significand with an
// explicit integer bit.

#include <cstdint>

#include "BitCast.h"

namespace kelbrin {

struct Extended80Bits {
  uint16_t signExponent;  // sign in bit 15, biased exponent in bits 0-14
  uint64_t significand;   // integer bit in bit 63

  friend constexpr bool operator==(const Extended80Bits&, const Extended80Bits&) = default;
};

inline constexpr uint16_t kSignBit = 0x8000;
inline constexpr uint16_t kExponentBias = 16383;
// The exponent field of infinities and NaNs; finite numbers stay below it.
inline constexpr uint16_t kExponentFieldMax = 0x7FFF;
inline constexpr uint16_t kLargestFiniteExponentField = kExponentFieldMax - 1;
inline constexpr uint64_t kIntegerBit = uint64_t{1} << 63;

// The format as the bytes of a long double where that type is this format (the
// x87's): the significand, then the sign and exponent, then padding. Packed to 4
// bytes because 32-bit MinGW aligns a uint64_t member to 8, which would round
// the layout up to 16 bytes against its 12-byte long double.
#pragma pack(push, 4)
struct LongDoubleLayout {
  uint64_t significand;
  uint16_t signExponent;
  uint16_t padding[(sizeof(long double) - 10) / 2];
};
#pragma pack(pop)
static_assert(sizeof(LongDoubleLayout) == sizeof(long double));

// The one way between the format and the C library's long double, for the x87
// backend and for holding results against strtold and printf. Where long double
// is another format the conversion keeps the bytes but not the value, and the
// comparisons that would need it are skipped.
constexpr long double ToLongDouble(Extended80Bits bits) {
  return BitCast<long double>(LongDoubleLayout{bits.significand, bits.signExponent, {}});
}
// By reference: a long double passed by value goes through an x87 register, a
// load and a store that g++ keeps even when the call is inlined.
constexpr Extended80Bits BitsOfLongDouble(const long double& value) {
  const LongDoubleLayout layout = BitCast<LongDoubleLayout>(value);
  return {layout.signExponent, layout.significand};
}

}  // namespace kelbrin
