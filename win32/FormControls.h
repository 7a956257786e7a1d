#pragma once
// The described controls as native windows: each control of kFormControls
// created in its container, at its place in the window font, with its text.

#include <windows.h>

#include <string_view>
#include <vector>

#include "FormDescription.h"
#include "WindowFont.h"

namespace kelbrin {

class FormControls {
 public:
  // Creates every control inside `content`, the page kForm1.activePage shown
  // and the other pages hidden. Throws std::runtime_error naming a control
  // that could not be created.
  FormControls(HWND content, const WindowFont& font);

  // The window of a described control; for "PageControl1" the tab strip.
  HWND Window(std::string_view control) const;
  // The described control that `window` is, or null for any other window.
  const FormControl* ControlOf(HWND window) const;

  // The pages in their order on the tab strip.
  const std::vector<std::string_view>& Pages() const { return pages_; }

 private:
  HWND Create(const FormControl& control, HWND parent, const WindowFont& font);
  HWND CreatePage(const FormControl& page, HWND tabStrip);
  void CreateGroupBoxFrames(const WindowFont& font);

  std::vector<HWND> windows_;  // in the order of kFormControls
  std::vector<std::string_view> pages_;
};

// A label's width and height made those of its text in its font, as one line
// with tabs expanded; an empty text measures as one blank. The left edge stays.
void FitLabelToText(HWND label);

}  // namespace kelbrin
