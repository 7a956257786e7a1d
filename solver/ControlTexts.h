#pragma once
// What a solve operation sees of a window: the texts of its controls by name.

#include <string>
#include <string_view>

namespace kelbrin {

class ControlTexts {
 public:
  virtual ~ControlTexts() = default;

  // The text of an edit box (or the caption of a label).
  virtual std::string Text(std::string_view control) const = 0;
  // Sets the text of an edit box or the caption of a label.
  virtual void SetText(std::string_view control, std::string_view text) = 0;
};

}  // namespace kelbrin
