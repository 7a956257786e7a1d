// FormatNumberText on every 10-byte x87 pattern, including the encodings the x87
// itself never makes (pseudo-denormals, unnormals, pseudo-infinities and
// pseudo-NaNs), with an arbitrary DecimalMark and caller environment.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "Expect.h"
#include "FpuState.h"
#include "MarkInput.h"
#include "NumberClass.h"
#include "NumberText.h"
#include "NumberTextGrammar.h"

namespace kelbrin::fuzz {
namespace {

std::string FormatUnderCallerState(Extended80 value, DecimalMark mark, uint8_t controlByte, uint8_t flagByte) {
  const FpuState outer = ReadFpuState();
  LoadCallerState(controlByte, flagByte);
  const FpuState before = ReadFpuState();
  char buffer[kMaxNumberTextSize];
  const size_t size = FormatNumberText(value, mark, buffer);
  const FpuState after = ReadFpuState();
  LoadFpuState(outer.control, outer.flags);
  Expect(before == after, "the caller's x87 environment changed");
  Expect(size >= 1 && size <= kMaxNumberTextSize, "text size out of bounds");
  return std::string(buffer, size);
}

// The text stands for the value within half a unit in its 15th digit (plus the
// 18-digit rounding before it), and a normal value reads back to the same text.
void CheckAgainstValue(Extended80 value, const std::string& text, DecimalMark mark) {
  const std::optional<Extended80> parsed = TryParseNumberText(text, mark);
  Expect(parsed.has_value(), "the text does not parse", text);
  Expect(IsNegative(*parsed) == IsNegative(value), "the sign is lost", text);
  const long double ratio = ToLongDouble(parsed->Bits()) / ToLongDouble(value.Bits());
  Expect(ratio > 1 - 5.01e-15L && ratio < 1 + 5.01e-15L, "the digits do not stand for the value", text);
  // A text just under the smallest normal value reads as a subnormal, which is "0".
  if (Classify(*parsed) == NumberClass::Normal)
    Expect(FormatNumberText(*parsed, mark) == text, "formatting the parsed text changes it", text);
}

}  // namespace
}  // namespace kelbrin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelbrin;
  using namespace kelbrin::fuzz;
  if (size < 12) return 0;
  uint16_t signExponent;
  uint64_t significand;
  std::memcpy(&signExponent, data, 2);
  std::memcpy(&significand, data + 2, 8);
  const Extended80 value = Extended80::FromBits(signExponent, significand);
  std::string_view rest(reinterpret_cast<const char*>(data) + 12, size - 12);
  const DecimalMark mark = TakeMark(rest);

  const std::string text = FormatUnderCallerState(value, mark, data[10], data[11]);
  // A refused mark makes the text ambiguous to check, not wrong.
  if (IsRefusedDecimalMark(mark)) return 0;
  Expect(FitsNumberTextGrammar(text, mark.Utf8()), "the text does not fit the output grammar", text);
  const NumberClass kind = Classify(value);
  if (kind == NumberClass::Normal) CheckAgainstValue(value, text, mark);
  Expect((text == "0") == (kind == NumberClass::Zero || kind == NumberClass::Subnormal), "zero text mismatch", text);
  Expect((text == "NAN") == (kind == NumberClass::NaN), "NAN text mismatch", text);
  return 0;
}
