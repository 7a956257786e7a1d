#pragma once
// The solve operations' view of a window: the text of an edit box or the
// caption of a label, found by the control's name, in UTF-8.

#include <QWidget>

#include "ControlTexts.h"

namespace kelbrin {

class WindowControls : public ControlTexts {
 public:
  explicit WindowControls(QWidget& window) : window_(window) {}

  std::string Text(std::string_view control) const override;
  // Setting the text a control already shows does nothing at all: no redraw,
  // and an edit box keeps its caret and selection.
  void SetText(std::string_view control, std::string_view text) override;

 private:
  QWidget& Find(std::string_view control) const;

  QWidget& window_;
};

}  // namespace kelbrin
