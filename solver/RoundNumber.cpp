// Rounding a value to a signed 64-bit integer and writing an integer as text.

#include <charconv>

#include "CalcError.h"
#include "NumberClass.h"
#include "NumberText.h"

namespace kelbrin {
namespace {

constexpr Extended80 kMinusTwoPow63 = Extended80::FromBits(kSignBit | (kExponentBias + 63), kIntegerBit);

}  // namespace

int64_t RoundNumber(Extended80 value) {
  const NumberClass kind = Classify(value);
  if (kind == NumberClass::Infinity || kind == NumberClass::NaN) throw CalcError::InvalidOperation();
  FpuGuard guard;
  const Extended80 rounded = RoundToIntegral(value);
  if (Less(rounded, kMinusTwoPow63) || !Less(rounded, kTwoPow63)) throw CalcError::InvalidOperation();
  return ToInt64(rounded);
}

std::string FormatIntegerText(int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace kelbrin
