/*
 * Checks the control's kind and skips needless writes before handing over to the front end's
 * native calls.
 */
#include "FormTexts.h"

#include <stdexcept>

namespace kelbrin {
namespace {

const FormControl& TextControl(std::string_view name) {
  // An unknown name throws std::invalid_argument here, which derives from std::logic_error, so one
  // handler catches both kinds of misuse.
  const FormControl& control = ControlNamed(name);
  if (control.kind != ControlClass::Edit && control.kind != ControlClass::Label) {
    throw std::logic_error("no edit box or label named " + std::string(name));
  }
  return control;
}

}  // namespace

std::string FormTexts::Text(std::string_view control) const { return NativeText(TextControl(control)); }

void FormTexts::SetText(std::string_view control, std::string_view text) {
  const FormControl& described = TextControl(control);
  if (NativeText(described) == text) return;
  SetNativeText(described, text);
  if (described.kind == ControlClass::Label) FitLabel(described, text);
}

}  // namespace kelbrin
