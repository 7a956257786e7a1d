#pragma once
// The described controls as Qt widgets, by name: the one index from a
// control's name to its widget that every part of the window uses.

#include <QPointer>
#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

#include "FormDescription.h"

namespace kelbrin {

class NativeControls {
 public:
  NativeControls() = default;
  // `widgets` in the order of kFormControls; `content` holds the controls.
  NativeControls(QWidget& content, std::vector<QWidget*> widgets);

  // The widget of a described control; kFormName stands for the content.
  template <typename T = QWidget>
  T& Widget(std::string_view control) const {
    return static_cast<T&>(*Find(control));
  }
  // Null once the widget is destroyed: while the window is destroyed, its
  // focus moves as its widgets go.
  QWidget* Find(std::string_view control) const;

  // The control a widget belongs to: itself, or its nearest described
  // ancestor (the tab strip stands for its page control). Empty outside the
  // controls, and for the content itself.
  std::string_view ControlOf(const QWidget* widget) const;

  // What WindowTexts reads and sets: an edit box's text or a label's caption,
  // in UTF-8, and a label sized to its caption.
  std::string TextOf(const FormControl& control) const;
  void SetTextOf(const FormControl& control, std::string_view text) const;
  void FitLabel(const FormControl& label, std::string_view caption) const;

 private:
  QPointer<QWidget> content_;
  std::vector<QPointer<QWidget>> widgets_;
};

}  // namespace kelbrin
