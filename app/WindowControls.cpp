/*
 * Reads and writes a window's controls by object name, searching the window again on each call.
 */
#include "WindowControls.h"

#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

#include "FormGeometry.h"
#include "QtText.h"

namespace kelbrin {

QWidget& WindowControls::Find(std::string_view control) const {
  auto* widget = window_.findChild<QWidget*>(ToQString(control));
  // qobject_cast gives null for a null pointer too, so an unknown name and a control of another
  // type both throw.
  if (qobject_cast<QLineEdit*>(widget) == nullptr && qobject_cast<QLabel*>(widget) == nullptr) {
    throw std::logic_error("no edit box or label named " + std::string(control));
  }
  return *widget;
}

std::string WindowControls::Text(std::string_view control) const {
  QWidget& widget = Find(control);
  if (auto* edit = qobject_cast<QLineEdit*>(&widget)) return edit->text().toStdString();
  return static_cast<QLabel&>(widget).text().toStdString();
}

void WindowControls::SetText(std::string_view control, std::string_view text) {
  QWidget& widget = Find(control);
  const QString newText = ToQString(text);
  if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
    if (edit->text() != newText) edit->setText(newText);
    return;
  }
  // Find lets through only edit boxes and labels, so the unchecked cast holds here.
  auto& label = static_cast<QLabel&>(widget);
  if (label.text() == newText) return;
  label.setText(newText);
  FitLabelToCaption(label);
}

}  // namespace kelbrin
