#include "ResultEdit.h"

#include <QPainter>

namespace kelbrin {

ResultEdit::ResultEdit(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  // A read-only line edit does not repaint for a mere caret move.
  connect(this, &QLineEdit::cursorPositionChanged, this, qOverload<>(&QWidget::update));
}

void ResultEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!hasFocus() || hasSelectedText()) return;
  const QRect cursor = cursorRect();
  QPainter(this).fillRect(QRect(cursor.center().x(), cursor.top(), 1, cursor.height()),
                          palette().color(QPalette::Text));
}

}  // namespace kelbrin
