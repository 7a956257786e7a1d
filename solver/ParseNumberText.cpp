// Reading a number text: the syntax and the digit accumulation run in one pass.

#include <algorithm>

#include "CalcError.h"
#include "NumberClass.h"
#include "NumberText.h"
#include "PowersOfTen.h"

namespace kelbrin {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr Extended80 kTen = ExactInteger(10);

constexpr Extended80 kDigitValues[10] = {ExactInteger(0), ExactInteger(1), ExactInteger(2), ExactInteger(3),
                                         ExactInteger(4), ExactInteger(5), ExactInteger(6), ExactInteger(7),
                                         ExactInteger(8), ExactInteger(9)};

// M = M × 10 + d for each digit, each operation rounding once. While M stays below
// 2^64 every step is exact in Extended80, so it runs on a plain integer until then.
class DigitAccumulator {
 public:
  void Push(unsigned digit) {
    if (!extended_) {
      if (small_ < kExactLimit) {
        small_ = small_ * 10 + digit;
        return;
      }
      extended_ = true;
      large_ = Extended80::FromUint64(small_);
    }
    large_ = large_ * kTen + kDigitValues[digit];
  }
  Extended80 Value() const { return extended_ ? large_ : Extended80::FromUint64(small_); }

 private:
  // Below this, small_ × 10 + 9 < 2^64.
  static constexpr uint64_t kExactLimit = UINT64_MAX / 10;

  uint64_t small_ = 0;
  bool extended_ = false;
  Extended80 large_;
};

// Where the text stands: the cursor and the end.
struct Cursor {
  const char* at;
  const char* end;

  bool AtEnd() const { return at == end; }
  bool Take(char c) {
    if (at == end || *at != c) return false;
    ++at;
    return true;
  }
  bool Take(std::string_view s) {
    if (static_cast<size_t>(end - at) < s.size() || std::string_view(at, s.size()) != s) return false;
    at += s.size();
    return true;
  }
  void SkipSpaces() {
    while (at != end && *at == ' ') ++at;
  }
  // Feeds the digits here to `digits` and returns how many there were.
  size_t TakeDigits(DigitAccumulator& digits) {
    const char* start = at;
    while (at != end && IsDigit(*at)) digits.Push(static_cast<unsigned>(*at++ - '0'));
    return static_cast<size_t>(at - start);
  }
  // Reads exponent digits until the running value reaches 500; a digit left
  // unread then rejects the text, so exponents up to 4999 are read whole.
  int TakeExponentDigits() {
    int value = 0;
    while (at != end && IsDigit(*at) && value < 500) value = value * 10 + (*at++ - '0');
    return value;
  }
};

}  // namespace

std::optional<Extended80> TryParseNumberText(std::string_view text, DecimalMark mark) {
  FpuGuard guard;
  Cursor cursor{text.data(), text.data() + text.size()};
  DigitAccumulator digits;

  cursor.SkipSpaces();
  const bool negative = cursor.Take('-');
  if (!negative) cursor.Take('+');
  const size_t integerDigits = cursor.TakeDigits(digits);
  const bool hasMark = cursor.Take(mark.Utf8());
  const size_t fractionDigits = hasMark ? cursor.TakeDigits(digits) : 0;
  if (integerDigits == 0 && !hasMark) return std::nullopt;

  int exponent = 0;
  if (cursor.Take('E') || cursor.Take('e')) {
    const bool negativeExponent = cursor.Take('-');
    if (!negativeExponent) cursor.Take('+');
    exponent = cursor.TakeExponentDigits();
    if (negativeExponent) exponent = -exponent;
  }
  cursor.SkipSpaces();
  if (!cursor.AtEnd()) return std::nullopt;

  const Extended80 m = digits.Value();
  if (Classify(m) == NumberClass::Infinity) return std::nullopt;
  // Clamped below: any n at or under -kScaleLimit gives zero.
  const long long n = std::max<long long>(exponent - static_cast<long long>(fractionDigits), -kScaleLimit);
  const Extended80 scaled = n == 0 ? m : ScaleByPowerOfTen(m, static_cast<int>(n));
  if (Classify(scaled) == NumberClass::Infinity) return std::nullopt;
  return negative ? -scaled : scaled;
}

Extended80 ParseNumberText(std::string_view text, DecimalMark mark) {
  if (const std::optional<Extended80> value = TryParseNumberText(text, mark)) return *value;
  throw CalcError::Conversion(text);
}

Extended80 ParseNumberText(std::string_view text) { return ParseNumberText(text, CurrentDecimalMark()); }

}  // namespace kelbrin
