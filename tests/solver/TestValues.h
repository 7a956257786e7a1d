#pragma once
// Building and printing Extended80 values in tests.

#include <cstdio>
#include <ostream>
#include <string>

#include "Extended80.h"
#include "NumberText.h"

namespace kelbrin {

inline std::string BitsText(Extended80 value) {
  const Extended80Bits bits = value.Bits();
  char text[32];
  std::snprintf(text, sizeof text, "%04X %016llX", bits.signExponent,
                static_cast<unsigned long long>(bits.significand));
  return text;
}

// The value as the C library's long double, for comparisons with strtold and
// printf where long double is the 80-bit format.
inline long double NativeOf(Extended80 value) { return ToLongDouble(value.Bits()); }

// GoogleTest prints values by their bit patterns.
inline void PrintTo(Extended80 value, std::ostream* out) { *out << BitsText(value); }
inline bool operator==(Extended80 a, Extended80 b) { return a.Bits() == b.Bits(); }

namespace testing {

// The value of a decimal text with "." as the mark; within 19 significant digits
// and exponents up to 27 it is the nearest Extended80 (checked against the C
// library in number_text_parse_test).
inline Extended80 Decimal(std::string_view text) { return ParseNumberText(text, DecimalMark()); }

inline constexpr Extended80 kLargestFinite = Extended80::FromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF);
inline constexpr Extended80 kSmallestNormal = Extended80::FromBits(0x0001, 0x8000000000000000);
inline constexpr Extended80 kSmallestSubnormal = Extended80::FromBits(0x0000, 0x0000000000000001);
inline constexpr Extended80 kInfinity = Extended80::FromBits(0x7FFF, 0x8000000000000000);

}  // namespace testing
}  // namespace kelbrin
