#pragma once
// The steps every solve operation is made of.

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
inline void WriteLabel(ControlTexts& controls, std::string_view label, std::string_view prefix, Extended80 value) {
  std::string text(prefix);
  text += FormatNumberText(value);
  controls.SetText(label, text);
}

inline void WriteEdit(ControlTexts& controls, std::string_view edit, Extended80 value) {
  controls.SetText(edit, FormatNumberText(value));
}

// The rounded solution is the rounding of the solution as displayed, so it is
// read back from the solution's box rather than taken from the unformatted value.
inline void WriteRoundedSolution(ControlTexts& controls, std::string_view solution, std::string_view rounded) {
  controls.SetText(rounded, FormatIntegerText(RoundNumber(ParseInput(controls, solution))));
}

}  // namespace kelbrin::steps
