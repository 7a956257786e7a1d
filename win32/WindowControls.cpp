#include "WindowControls.h"

#include "FormBuilder.h"
#include "WideText.h"
#include "WindowText.h"

namespace kelbrin {

std::string WindowControls::NativeText(const FormControl& control) const {
  return Narrow(WindowTextOf(controls_.Window(control.name)));
}

void WindowControls::SetNativeText(const FormControl& control, std::string_view text) {
  SetWindowTextW(controls_.Window(control.name), Widen(text).c_str());
}

void WindowControls::FitLabel(const FormControl& label, std::string_view caption) {
  FitLabelToCaption(controls_.Window(label.name), caption);
}

}  // namespace kelbrin
