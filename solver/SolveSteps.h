#pragma once
// The steps every solve operation is made of.

#include <cstddef>
#include <cstring>
#include <string_view>

#include "ControlTexts.h"
#include "DecimalMark.h"
#include "Extended80.h"
#include "NumberText.h"
#include "Puzzles.h"

namespace kelbrin::steps {

// The controls of one run, and the mark their numbers are read and written with.
class PuzzleControls {
 public:
  PuzzleControls(ControlTexts& controls, DecimalMark mark) : controls_(controls), mark_(mark) {}

  Extended80 Read(std::string_view control) const { return ParseNumberText(controls_.Text(control), mark_); }

  // The output's fixed prefix, then the value; prefixes never accumulate. Every
  // prefix fits kMaxLabelPrefixSize, so the whole text fits a buffer on the stack.
  void Write(const OutputControl& output, Extended80 value) {
    char text[kMaxLabelPrefixSize + kMaxNumberTextSize];
    std::memcpy(text, output.prefix.data(), output.prefix.size());
    const size_t size = output.prefix.size() + FormatNumberText(value, mark_, text + output.prefix.size());
    controls_.SetText(output.control, std::string_view(text, size));
  }

  // The rounded solution is the rounding of the solution as displayed, so it is
  // read back from the solution's box rather than taken from the unformatted value.
  void WriteRounded(const OutputControl& solution, const OutputControl& rounded) {
    controls_.SetText(rounded.control, FormatIntegerText(RoundNumber(Read(solution.control))));
  }

 private:
  ControlTexts& controls_;
  DecimalMark mark_;
};

}  // namespace kelbrin::steps
