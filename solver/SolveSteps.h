#pragma once
// The steps every solve operation is made of.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "ControlTexts.h"
#include "Extended80.h"
#include "NumberText.h"

namespace kelbrin::steps {

inline Extended80 ParseInput(const ControlTexts& controls, std::string_view control) {
  return ParseNumberText(controls.Text(control));
}

// A label output: its fixed prefix, then the value; prefixes never accumulate.
// The prefix is a literal, so the whole text fits a buffer on the stack.
template <size_t N>
void WriteLabel(ControlTexts& controls, std::string_view label, const char (&prefix)[N], Extended80 value) {
  constexpr size_t kPrefixSize = N - 1;
  char text[kPrefixSize + kMaxNumberTextSize];
  std::memcpy(text, prefix, kPrefixSize);
  const size_t size = kPrefixSize + FormatNumberText(value, CurrentDecimalMark(), text + kPrefixSize);
  controls.SetText(label, std::string_view(text, size));
}

inline void WriteEdit(ControlTexts& controls, std::string_view edit, Extended80 value) {
  char text[kMaxNumberTextSize];
  controls.SetText(edit, std::string_view(text, FormatNumberText(value, CurrentDecimalMark(), text)));
}

// The rounded solution is the rounding of the solution as displayed, so it is
// read back from the solution's box rather than taken from the unformatted value.
inline void WriteRoundedSolution(ControlTexts& controls, std::string_view solution, std::string_view rounded) {
  controls.SetText(rounded, FormatIntegerText(RoundNumber(ParseInput(controls, solution))));
}

}  // namespace kelbrin::steps
