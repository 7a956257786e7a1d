#pragma once
// The solve operations' view of a window, with the rules of its texts: only an
// edit box's text and a label's caption are read and set; setting the text a
// control already shows changes nothing at all (no redraw, and an edit box
// keeps its caret and selection); a label takes the size of its new caption.
// A front end supplies only the native reading, writing and label sizing,
// through its index of controls (WindowTexts).

#include <string>
#include <string_view>

#include "ControlTexts.h"
#include "FormDescription.h"

namespace kelbrin {

class FormTexts : public ControlTexts {
 public:
  // An unknown control, or one that is neither an edit box nor a label, is a
  // programming error: std::logic_error.
  std::string Text(std::string_view control) const final;
  void SetText(std::string_view control, std::string_view text) final;

 protected:
  // The control's text in UTF-8, and setting it.
  virtual std::string NativeText(const FormControl& control) const = 0;
  virtual void SetNativeText(const FormControl& control, std::string_view text) = 0;
  // Sizes a label to `caption` by LabelMeasuredText.
  virtual void FitLabel(const FormControl& label, std::string_view caption) = 0;
};

// The texts of a window whose index of native controls reads and sets a
// control's text (TextOf, SetTextOf) and sizes a label (FitLabel).
template <typename Controls>
class WindowTexts final : public FormTexts {
 public:
  explicit WindowTexts(const Controls& controls) : controls_(controls) {}

 private:
  std::string NativeText(const FormControl& control) const override { return controls_.TextOf(control); }
  void SetNativeText(const FormControl& control, std::string_view text) override { controls_.SetTextOf(control, text); }
  void FitLabel(const FormControl& label, std::string_view caption) override { controls_.FitLabel(label, caption); }

  const Controls& controls_;
};

}  // namespace kelbrin
