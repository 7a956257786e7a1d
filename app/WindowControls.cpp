/*
 * Carries a described control's text between UTF-8 and its Qt widget, picked by the control's
 * kind, and sizes a label to its caption.
 */
#include "WindowControls.h"

#include <QLabel>
#include <QLineEdit>

#include "FormGeometry.h"
#include "QtText.h"

namespace kelbrin {

// Every kind but Edit is taken for a QLabel. Widget casts unchecked, so the kind must match the
// widget built.
std::string WindowControls::NativeText(const FormControl& control) const {
  if (control.kind == ControlClass::Edit) return controls_.Widget<QLineEdit>(control.name).text().toStdString();
  return controls_.Widget<QLabel>(control.name).text().toStdString();
}

void WindowControls::SetNativeText(const FormControl& control, std::string_view text) {
  if (control.kind == ControlClass::Edit) {
    controls_.Widget<QLineEdit>(control.name).setText(ToQString(text));
  } else {
    controls_.Widget<QLabel>(control.name).setText(ToQString(text));
  }
}

void WindowControls::FitLabel(const FormControl& label, std::string_view caption) {
  FitLabelToCaption(controls_.Widget<QLabel>(label.name), caption);
}

}  // namespace kelbrin
