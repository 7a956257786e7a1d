// The program: the regional formats, the application, the main window and the
// message loop, in this order.

#include <exception>
#include <memory>

#include "Application.h"
#include "RegionalSettings.h"
#include "StartupFailure.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
  kelbrin::HoldStartupMessages();
  kelbrin::ReadRegionalSettings();
  kelbrin::Application application(argc, argv);

  std::unique_ptr<TForm1> Form1;
  try {
    Form1 = std::make_unique<TForm1>();  // built hidden
  } catch (const std::exception& error) {
    kelbrin::ReportStartupError(error);
    return 1;
  }
  // The X11 icon name is the text a taskbar shows for the window; the title bar
  // keeps the window's own caption.
  Form1->setWindowIconText(QString::fromUtf8(kelbrin::kApplicationTitle));
  Form1->show();
  Form1->activateWindow();
  kelbrin::ReleaseStartupMessages();
  return application.exec();
}
