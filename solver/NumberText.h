#pragma once
// The four conversions between number texts and values; the two that read or
// write a decimal mark are given it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "DecimalMark.h"
#include "Extended80.h"

namespace kelbrin {

// An exponent of this or more in magnitude (leading zeros aside) rejects a
// text, whatever its value would be.
inline constexpr int kExponentLimit = 5000;

// Reads the whole text, untrimmed: spaces, an optional sign, digits with an
// optional decimal mark, an optional exponent, spaces. The value is the digits
// accumulated one at a time into an Extended80 and scaled with the power tables.
// Leaves the arithmetic environment as it found it.
std::optional<Extended80> TryParseNumberText(std::string_view text, DecimalMark mark);
// As above; a rejected text raises the conversion CalcError quoting it.
Extended80 ParseNumberText(std::string_view text, DecimalMark mark);

// General format with at most 15 significant digits: fixed notation for
// magnitudes from 0.0001 up to 1E15, scientific otherwise; "0" for zeros and
// subnormals, "INF", "-INF", "NAN". Never fails.
inline constexpr size_t kMaxNumberTextSize = 32;
// Writes at most kMaxNumberTextSize bytes to `out` and returns how many.
size_t FormatNumberText(Extended80 value, DecimalMark mark, char* out);
std::string FormatNumberText(Extended80 value, DecimalMark mark);

// The nearest integer, ties to even; the invalid-operation CalcError when it lies
// outside the signed 64-bit range or the value is not finite.
int64_t RoundNumber(Extended80 value);

// Decimal digits with "-" in front of a negative value; no grouping, no fill.
std::string FormatIntegerText(int64_t value);

}  // namespace kelbrin
