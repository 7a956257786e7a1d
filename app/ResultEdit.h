#pragma once
// A read-only edit box for a result. Qt hides the caret of a read-only line
// edit, but here the user places it with the mouse and selects from it with
// the keyboard, so it is drawn while the box has the focus.

#include <QLineEdit>

namespace kelbrin {

class ResultEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit ResultEdit(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kelbrin
