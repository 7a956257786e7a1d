#include "ReportError.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "ErrorBox.h"
#include "QtText.h"

namespace kelbrin {
namespace {

// A drag or an open popup would otherwise go on behind the box and resume,
// half-finished, once it closes.
void CancelMouseCapture() {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  for (QWidget* popup; (popup = QApplication::activePopupWidget()) && popup->close();) {
  }
}

}  // namespace

void ReportError(const std::exception& error) {
  CancelMouseCapture();
  // Parenting the box to the active window places it over that window, so on its screen.
  const QPointer<QWidget> active = QApplication::activeWindow();
  const ErrorBox shown = ErrorBoxOf(error);
  QMessageBox box(QMessageBox::Critical, ToQString(shown.caption), ToQString(shown.text), QMessageBox::Ok, active);
  // The message quotes what the user typed, which must never be read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (active) active->activateWindow();
}

}  // namespace kelbrin
