#pragma once
// The solve operations' view of the window: the texts of its edit boxes and
// the captions of its labels, in UTF-8, read and set through their windows.

#include "FormControls.h"
#include "FormTexts.h"

namespace kelbrin {

class WindowControls : public FormTexts {
 public:
  explicit WindowControls(const FormControls& controls) : controls_(controls) {}

 protected:
  std::string NativeText(const FormControl& control) const override;
  void SetNativeText(const FormControl& control, std::string_view text) override;
  void FitLabel(const FormControl& label, std::string_view caption) override;

 private:
  const FormControls& controls_;
};

}  // namespace kelbrin
