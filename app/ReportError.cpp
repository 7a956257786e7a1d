#include "ReportError.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <string>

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

// Whether `text` holds a character that sets the direction of what follows it:
// a right-to-left letter or mark, an embedding, an override or an isolate.
bool TurnsDirection(const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    switch (QChar::direction(c)) {
      case QChar::DirR:
      case QChar::DirAL:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirLRE:
      case QChar::DirLRO:
      case QChar::DirPDF:
      case QChar::DirRLI:
      case QChar::DirLRI:
      case QChar::DirFSI:
      case QChar::DirPDI:
        return true;
      default:
        break;
    }
  }
  return false;
}

// A quoted text could turn the whole message around: a right-to-left mark first
// flips the box, an override reverses every word after it. Such a quote is set
// apart in an isolate of its own (FSI ... PDI), which ends whatever it opened.
std::string MessageWithQuoteIsolated(const CalcError& error) {
  const std::string& quote = error.quotedText();
  if (!TurnsDirection(QString::fromUtf8(quote.data(), static_cast<qsizetype>(quote.size())))) return error.message();
  return error.MessageQuoting("\u2068" + quote + "\u2069");
}

// A quoted text may hold a NUL byte, and what() ends at the first one.
QString BoxText(const std::exception& error) {
  const auto* calcError = dynamic_cast<const CalcError*>(&error);
  if (calcError == nullptr) return QString::fromStdString(ErrorBoxText(error.what()));
  return QString::fromStdString(ErrorBoxText(MessageWithQuoteIsolated(*calcError)));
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
