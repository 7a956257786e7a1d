#include "NativeControls.h"

#include <algorithm>

#include "FormBuilder.h"
#include "WideText.h"
#include "WindowText.h"

namespace kelbrin {

const FormControl* NativeControls::ControlOf(HWND window) const {
  const auto found = std::ranges::find(windows_, window);
  if (window == nullptr || found == windows_.end()) return nullptr;
  return &kFormControls[found - windows_.begin()];
}

std::string NativeControls::TextOf(const FormControl& control) const {
  return Narrow(WindowTextOf(Window(control.name)));
}

void NativeControls::SetTextOf(const FormControl& control, std::string_view text) const {
  SetWindowTextW(Window(control.name), Widen(text).c_str());
}

void NativeControls::FitLabel(const FormControl& label, std::string_view caption) const {
  FitLabelToCaption(Window(label.name), caption);
}

}  // namespace kelbrin
