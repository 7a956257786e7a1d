/*
 * Maps described names to widgets and back, relying on the widgets standing in the same order as
 * kFormControls.
 */
#include "FormControls.h"

#include "FormDescription.h"

namespace kelbrin {

FormControls::FormControls(QWidget& content, std::vector<QWidget*> widgets)
    : content_(&content), widgets_(widgets.begin(), widgets.end()) {}

QWidget* FormControls::Find(std::string_view control) const {
  if (control == kFormName) return content_;
  return widgets_[IndexOf(control)];
}

// Climbs the parents, so a tab bar yields its page control; the content itself, outside widgets
// and null yield an empty name.
std::string_view FormControls::ControlOf(const QWidget* widget) const {
  for (const QWidget* w = widget; w != nullptr && w != content_; w = w->parentWidget()) {
    for (std::size_t i = 0; i < widgets_.size(); ++i)
      if (widgets_[i] == w) return kFormControls[i].name;
  }
  return {};
}

}  // namespace kelbrin
