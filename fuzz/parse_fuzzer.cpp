// ParseNumberText on arbitrary bytes with an arbitrary DecimalMark, under an
// arbitrary caller environment. Checked against a matcher of the accepted form
// written here on its own, and against strtold where the value must be the
// nearest one.

#include <locale.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "Expect.h"
#include "FpuState.h"
#include "MarkInput.h"
#include "NumberText.h"
#include "PowersOfTen.h"

namespace kelbrin::fuzz {
namespace {

bool IsDigitByte(char c) { return c >= '0' && c <= '9'; }

// What the matcher read: the sign, every digit in order without the mark, how
// many of them followed the mark, and the exponent with its sign.
struct Reading {
  bool negative = false;
  std::string integerDigits;
  std::string fractionDigits;
  int exponent = 0;
};

// The accepted form read strictly left to right, each part taking all it can:
// spaces, one sign, digits, the mark and digits, an exponent below kExponentLimit, spaces.
std::optional<Reading> MatchNumberText(std::string_view text, std::string_view mark) {
  size_t i = 0;
  const auto next = [&](char c) { return i < text.size() && text[i] == c; };
  const auto digitRun = [&] {
    const size_t from = i;
    while (i < text.size() && IsDigitByte(text[i])) ++i;
    return text.substr(from, i - from);
  };
  Reading reading;
  while (next(' ')) ++i;
  if (next('-')) {
    reading.negative = true;
    ++i;
  } else if (next('+')) {
    ++i;
  }
  reading.integerDigits = digitRun();
  const bool hasMark = text.substr(i).starts_with(mark);
  if (hasMark) {
    i += mark.size();
    reading.fractionDigits = digitRun();
  }
  if (reading.integerDigits.empty() && !hasMark) return std::nullopt;
  if (next('E') || next('e')) {
    ++i;
    const bool negativeExponent = next('-');
    if (negativeExponent || next('+')) ++i;
    for (char c : digitRun()) {
      reading.exponent = reading.exponent * 10 + (c - '0');
      if (reading.exponent >= kExponentLimit) return std::nullopt;
    }
    if (negativeExponent) reading.exponent = -reading.exponent;
  }
  while (next(' ')) ++i;
  if (i != text.size()) return std::nullopt;
  return reading;
}

enum class Versus { Below, Near, Above };

// 0.digits × 10^scale against the largest finite value, 0.1189731495357231765… × 10^4933,
// with a margin wide enough for the rounding of any accumulation of digits.
Versus VersusLargest(std::string_view digits, long long scale) {
  if (scale != 4933) return scale < 4933 ? Versus::Below : Versus::Above;
  std::string lead(digits.substr(0, 13));
  lead.resize(13, '0');
  if (lead < "1189731495357") return Versus::Below;
  if (lead > "1189731495358") return Versus::Above;
  return Versus::Near;
}

// Whether the matched text is within range: neither the digits alone nor the
// scaled value may exceed the largest finite value. Empty when too close to tell.
std::optional<bool> FitsRange(const Reading& reading) {
  const std::string all = reading.integerDigits + reading.fractionDigits;
  std::string_view digits = all;
  while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
  if (digits.empty()) return true;
  const long long n = reading.exponent - static_cast<long long>(reading.fractionDigits.size());
  const Versus accumulated = VersusLargest(digits, static_cast<long long>(digits.size()));
  if (accumulated == Versus::Above) return false;
  if (accumulated == Versus::Near) return std::nullopt;
  if (n <= -kScaleLimit) return true;
  const Versus scaled = VersusLargest(digits, static_cast<long long>(digits.size()) + n);
  if (scaled == Versus::Near) return std::nullopt;
  return scaled == Versus::Below;
}

// The nearest value by the C library, for a text whose digits and exponent
// are small enough that one rounding gives it.
std::optional<Extended80> NearestByCLibrary(const Reading& reading) {
  std::string digits = reading.integerDigits + reading.fractionDigits;
  digits.erase(0, digits.find_first_not_of('0'));
  const long long n = reading.exponent - static_cast<long long>(reading.fractionDigits.size());
  if (digits.size() > 19 || n < -27 || n > 27) return std::nullopt;
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  const std::string text =
      (reading.negative ? "-" : "") + (digits.empty() ? std::string("0") : digits) + "e" + std::to_string(n);
  const Extended80Bits bits = BitsOfLongDouble(strtold_l(text.c_str(), nullptr, cLocale));
  return Extended80::FromBits(bits.signExponent, bits.significand);
}

}  // namespace
}  // namespace kelbrin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelbrin;
  using namespace kelbrin::fuzz;
  if (size < 2) return 0;
  std::string_view input(reinterpret_cast<const char*>(data) + 2, size - 2);
  const DecimalMark mark = TakeMark(input);
  const std::string text(input);  // its own allocation, so ASan sees any overread

  const FpuState outer = ReadFpuState();
  LoadCallerState(data[0], data[1]);
  const FpuState before = ReadFpuState();
  const std::optional<Extended80> value = TryParseNumberText(text, mark);
  const FpuState after = ReadFpuState();
  LoadFpuState(outer.control, outer.flags);
  Expect(before == after, "the caller's x87 environment changed", text);

  const std::optional<Reading> reading = MatchNumberText(text, mark.Utf8());
  if (!reading) {
    Expect(!value, "a text outside the accepted form was accepted", text);
    return 0;
  }
  const std::optional<bool> fits = FitsRange(*reading);
  if (fits) Expect(value.has_value() == *fits, "acceptance differs from the matcher's", text);
  if (!value) return 0;
  if (const std::optional<Extended80> nearest = NearestByCLibrary(*reading))
    Expect(value->Bits() == nearest->Bits(), "not the nearest value", text);
  return 0;
}
