/*
 * Both directions find the native window by control name and convert between UTF-8 and UTF-16 on
 * the way.
 */
#include "WindowControls.h"

#include "WideText.h"
#include "WindowText.h"

namespace kelbrin {

std::string WindowControls::Text(std::string_view control) const {
  return Narrow(WindowTextOf(controls_.Window(control)));
}

void WindowControls::SetText(std::string_view control, std::string_view text) {
  const HWND window = controls_.Window(control);
  const std::wstring wide = Widen(text);
  if (WindowTextOf(window) == wide) return;
  SetWindowTextW(window, wide.c_str());
  // FitLabelToText gets only the window, so the text must already be set.
  if (ControlNamed(control).kind == ControlClass::Label) FitLabelToText(window);
}

}  // namespace kelbrin
