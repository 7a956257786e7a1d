#include "StartupFailure.h"

#include <QMessageBox>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ErrorBox.h"
#include "QtText.h"

namespace kelbrin {
namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

// The platform integration's own warning says what went wrong ("could not
// connect to display"); the fatal message after it only says that it did.
QString CauseOf(const QString& fatalText) {
  for (const HeldMessage& message : heldMessages) {
    if (message.category.startsWith("qt.qpa")) return message.text.trimmed();
  }
  return fatalText.section(QLatin1Char('\n'), 0, 0).trimmed();
}

void WriteToStandardError(const std::string& line) {
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    heldMessages.push_back({type, context.category, text});
    return;
  }
  WriteToStandardError(StartupFailureLine("cannot start the platform integration: " + CauseOf(text).toStdString()));
  // Leaving without unwinding: Qt is half initialised and would abort otherwise.
  std::_Exit(1);
}

}  // namespace

void HoldStartupMessages() { previousHandler = qInstallMessageHandler(HoldMessage); }

void ReleaseStartupMessages() {
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& message : heldMessages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
  heldMessages.clear();
}

void ReportStartupError(const std::exception& error) {
  ReleaseStartupMessages();
  const ErrorBox shown = StartupErrorBoxOf(error);
  // First, as the box may not show, and waits for the user where it does.
  WriteToStandardError(StartupFailureLine(shown.text));
  QMessageBox box(QMessageBox::Critical, ToQString(shown.caption), ToQString(shown.text), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace kelbrin
