#include "Application.h"

#include <QIcon>
#include <QPixmap>
#include <exception>

#include "HungarianTranslation.h"
#include "RegionalSettings.h"
#include "ReportError.h"
#include "SessionEnd.h"

namespace kelbrin {
namespace {

// "MAINICON", or a null icon when it cannot be loaded, which leaves the
// platform's default application icon in its place.
QIcon MainIcon() {
  const QPixmap image(QStringLiteral(":/MAINICON"));
  return image.isNull() ? QIcon() : QIcon(image);
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // The application name becomes the X11 window class; the display name stays
  // unset, because Qt would append it to every window title.
  setApplicationName(QString::fromUtf8(kApplicationTitle));
  setDesktopFileName(QString::fromUtf8(kDesktopFileName));
  setWindowIcon(MainIcon());
  InstallHungarianTranslation(*this);
  EndLoopOnTerminate(*this);
}

// Every event passes here, so no error that escapes its handler can cross the
// event loop. A handler entered through RunReportingErrors has reported its
// error already; this is where the errors of event overrides and filters end.
bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ReportError(error);
    return true;
  }
}

bool Application::event(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) ReadRegionalSettings();
  return QApplication::event(event);
}

}  // namespace kelbrin
