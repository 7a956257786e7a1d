#include "ReportError.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "Application.h"
#include "CalcError.h"

namespace kelbrin {
namespace {

// A drag or an open popup would otherwise go on behind the box and resume,
// half-finished, once it closes.
void CancelMouseCapture() {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  for (QWidget* popup; (popup = QApplication::activePopupWidget()) && popup->close();) {
  }
}

// A quoted text may hold a NUL byte, and what() ends at the first one.
QString BoxText(const std::exception& error) {
  const auto* calcError = dynamic_cast<const CalcError*>(&error);
  return QString::fromStdString(ErrorBoxText(calcError != nullptr ? calcError->message() : error.what()));
}

}  // namespace

void ReportError(const std::exception& error) {
  CancelMouseCapture();
  // Parenting the box to the active window places it over that window, so on its screen.
  const QPointer<QWidget> active = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle), BoxText(error), QMessageBox::Ok,
                  active);
  // The message quotes what the user typed, which must never be read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (active) active->activateWindow();
}

}  // namespace kelbrin
