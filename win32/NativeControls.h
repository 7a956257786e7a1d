#pragma once
// The described controls as native windows, by name: the one index from a
// control's name to its window that every part of the window uses.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "FormDescription.h"

namespace kelbrin {

class NativeControls {
 public:
  // `windows` in the order of kFormControls; `content` holds the controls.
  NativeControls(HWND content, std::vector<HWND> windows) : content_(content), windows_(std::move(windows)) {}

  // The window of a described control; for a page control its tab strip, for
  // kFormName the content.
  HWND Window(std::string_view control) const { return control == kFormName ? content_ : windows_[IndexOf(control)]; }
  // The described control that `window` is, or null for any other window.
  const FormControl* ControlOf(HWND window) const;

  // What WindowTexts reads and sets: a control's window text in UTF-8, and a
  // label sized to its caption.
  std::string TextOf(const FormControl& control) const;
  void SetTextOf(const FormControl& control, std::string_view text) const;
  void FitLabel(const FormControl& label, std::string_view caption) const;

 private:
  HWND content_;
  std::vector<HWND> windows_;
};

}  // namespace kelbrin
