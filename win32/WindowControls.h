#pragma once
// What a solve operation sees of the window: the texts of its edit boxes and
// labels, read and written through their native windows.

#include "ControlTexts.h"
#include "FormControls.h"

namespace kelbrin {

class WindowControls : public ControlTexts {
 public:
  explicit WindowControls(const FormControls& controls) : controls_(controls) {}

  std::string Text(std::string_view control) const override;
  // A text equal to the current one changes nothing, so an edit box keeps its
  // caret and selection; a label takes the size of its new text.
  void SetText(std::string_view control, std::string_view text) override;

 private:
  const FormControls& controls_;
};

}  // namespace kelbrin
