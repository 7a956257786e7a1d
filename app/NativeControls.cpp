/*
 * Ties the names in the form description to live Qt widgets, in both directions, and reads or sets
 * their text; each lookup relies on widgets_ having the order of kFormControls.
 */
#include "NativeControls.h"

#include <QLabel>
#include <QLineEdit>

#include "FormGeometry.h"
#include "QtText.h"

namespace kelbrin {

NativeControls::NativeControls(QWidget& content, std::vector<QWidget*> widgets)
    : content_(&content), widgets_(widgets.begin(), widgets.end()) {}

QWidget* NativeControls::Find(std::string_view control) const {
  if (control == kFormName) return content_;
  return widgets_[IndexOf(control)];
}

std::string_view NativeControls::ControlOf(const QWidget* widget) const {
  // The nearest described ancestor wins, so a tab strip resolves to its page control. A null
  // widget, or content_ itself, gives an empty name.
  for (const QWidget* w = widget; w != nullptr && w != content_; w = w->parentWidget()) {
    for (std::size_t i = 0; i < widgets_.size(); ++i)
      if (widgets_[i] == w) return kFormControls[i].name;
  }
  return {};
}

std::string NativeControls::TextOf(const FormControl& control) const {
  // Every kind but Edit is taken for a QLabel, so pass only edit boxes and labels.
  if (control.kind == ControlClass::Edit) return Widget<QLineEdit>(control.name).text().toStdString();
  return Widget<QLabel>(control.name).text().toStdString();
}

void NativeControls::SetTextOf(const FormControl& control, std::string_view text) const {
  if (control.kind == ControlClass::Edit) {
    Widget<QLineEdit>(control.name).setText(ToQString(text));
  } else {
    Widget<QLabel>(control.name).setText(ToQString(text));
  }
}

void NativeControls::FitLabel(const FormControl& label, std::string_view caption) const {
  FitLabelToCaption(Widget<QLabel>(label.name), caption);
}

}  // namespace kelbrin
