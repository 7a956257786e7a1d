// Reading a number text: a syntax pass that finds the digits and the exponent,
// then the value, with the arithmetic environment held only while an operation
// that rounds can run.

#include <algorithm>

#include "CalcError.h"
#include "NumberText.h"
#include "PowersOfTen.h"

namespace kelbrin {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr Extended80 kTen = ExactInteger(10);

constexpr Extended80 kDigitValues[10] = {ExactInteger(0), ExactInteger(1), ExactInteger(2), ExactInteger(3),
                                         ExactInteger(4), ExactInteger(5), ExactInteger(6), ExactInteger(7),
                                         ExactInteger(8), ExactInteger(9)};

// What an accepted text holds.
struct NumberSyntax {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  int exponent = 0;  // with its sign, below kExponentLimit in magnitude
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
    if (at == end || *at != s[0] || static_cast<size_t>(end - at) < s.size() || std::string_view(at, s.size()) != s)
      return false;
    at += s.size();
    return true;
  }
  void SkipSpaces() {
    while (at != end && *at == ' ') ++at;
  }
  std::string_view TakeDigits() {
    const char* start = at;
    while (at != end && IsDigit(*at)) ++at;
    return {start, static_cast<size_t>(at - start)};
  }
  // Reads exponent digits until the running value reaches kExponentLimit / 10;
  // a digit left unread then rejects the text, so exponents below
  // kExponentLimit are read whole, and the value never overflows.
  int TakeExponentDigits() {
    int value = 0;
    while (at != end && IsDigit(*at) && value < kExponentLimit / 10) value = value * 10 + (*at++ - '0');
    return value;
  }
};

static_assert(kExponentLimit % 10 == 0, "reading up to kExponentLimit / 10 must read exactly the exponents below it");

std::optional<NumberSyntax> ReadNumberSyntax(std::string_view text, DecimalMark mark) {
  Cursor cursor{text.data(), text.data() + text.size()};
  NumberSyntax syntax;
  cursor.SkipSpaces();
  syntax.negative = cursor.Take('-');
  if (!syntax.negative) cursor.Take('+');
  syntax.integerDigits = cursor.TakeDigits();
  const bool hasMark = cursor.Take(mark.Utf8());
  if (hasMark) syntax.fractionDigits = cursor.TakeDigits();
  if (syntax.integerDigits.empty() && !hasMark) return std::nullopt;

  if (cursor.Take('E') || cursor.Take('e')) {
    const bool negativeExponent = cursor.Take('-');
    if (!negativeExponent) cursor.Take('+');
    syntax.exponent = cursor.TakeExponentDigits();
    if (negativeExponent) syntax.exponent = -syntax.exponent;
  }
  cursor.SkipSpaces();
  if (!cursor.AtEnd()) return std::nullopt;
  return syntax;
}

// Below this, m × 10 + 9 < 2^64.
constexpr uint64_t kExactLimit = UINT64_MAX / 10;

// M = M × 10 + d while M stays below 2^64, where each step is exact in Extended80
// too, so a plain integer gives the same M. Consumes the digits it takes.
void TakeExactDigits(uint64_t& m, std::string_view& digits) {
  size_t taken = 0;
  for (; taken < digits.size() && m < kExactLimit; ++taken) m = m * 10 + static_cast<unsigned>(digits[taken] - '0');
  digits.remove_prefix(taken);
}

// M = M × 10 + d for each digit, each operation rounding once.
Extended80 AccumulateDigits(Extended80 m, std::string_view digits) {
  for (const char digit : digits) m = m * kTen + kDigitValues[digit - '0'];
  return m;
}

constexpr Extended80 kInfinity = Extended80::FromBits(kExponentFieldMax, kIntegerBit);

// The digits beyond the exact prefix and the scaling: operations that round, so
// they run under the calculation's environment. Empty when one overflowed.
// Overflow is tested by comparison, as no NaN can arise here: reading the bits
// of a value makes g++ keep it in memory, and every x87 operation on it then
// pays for an 80-bit store and reload (3× slower in the digit loop).
std::optional<Extended80> RoundedValue(uint64_t exactPrefix, std::string_view integerRest,
                                       std::string_view fractionRest, int n) {
  FpuGuard guard;
  Extended80 m = Extended80::FromUint64(exactPrefix);
  if (!integerRest.empty() || !fractionRest.empty()) {
    m = AccumulateDigits(AccumulateDigits(m, integerRest), fractionRest);
    if (Equal(m, kInfinity)) return std::nullopt;
  }
  if (n == 0) return m;
  const Extended80 scaled = ScaleByPowerOfTen(m, n);
  // Dividing a finite M never overflows.
  if (n > 0 && Equal(scaled, kInfinity)) return std::nullopt;
  return scaled;
}

}  // namespace

std::optional<Extended80> TryParseNumberText(std::string_view text, DecimalMark mark) {
  const std::optional<NumberSyntax> syntax = ReadNumberSyntax(text, mark);
  if (!syntax) return std::nullopt;

  std::string_view integerRest = syntax->integerDigits, fractionRest = syntax->fractionDigits;
  uint64_t exactPrefix = 0;
  TakeExactDigits(exactPrefix, integerRest);
  if (integerRest.empty()) TakeExactDigits(exactPrefix, fractionRest);
  // The largest n is the largest exponent with no fraction digit, which the
  // power tables must make; below, n is clamped, as -kScaleLimit and less give zero.
  static_assert(kExponentLimit <= kScaleLimit, "an exponent that is read whole must be a scale the tables make");
  const int n = static_cast<int>(
      std::max<long long>(syntax->exponent - static_cast<long long>(syntax->fractionDigits.size()), -kScaleLimit));

  // With every digit in the exact prefix and nothing to scale, no operation rounds
  // and the environment needs no holding.
  const std::optional<Extended80> value = integerRest.empty() && fractionRest.empty() && n == 0
                                              ? ExactInteger(exactPrefix)
                                              : RoundedValue(exactPrefix, integerRest, fractionRest, n);
  if (!value) return std::nullopt;
  return syntax->negative ? -*value : *value;
}

Extended80 ParseNumberText(std::string_view text, DecimalMark mark) {
  if (const std::optional<Extended80> value = TryParseNumberText(text, mark)) return *value;
  throw CalcError::Conversion(text);
}

}  // namespace kelbrin
