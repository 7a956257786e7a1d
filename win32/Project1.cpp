// The program: the regional formats, the application, the main window and the
// message loop, in this order.

#include <windows.h>

#include <exception>
#include <memory>
#include <optional>

#include "Application.h"
#include "DecimalMark.h"
#include "MessageLoop.h"
#include "ReportError.h"
#include "Unit1.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  const kelbrin::DecimalMark decimalMark = kelbrin::UserLocaleDecimalMark();
  // Declared first, so destroyed last: the taskbar entry goes after the main window.
  std::optional<kelbrin::Application> application;
  std::unique_ptr<TForm1> Form1;
  try {
    kelbrin::Application::RegisterClass(instance);
    TForm1::RegisterClasses(instance);
    application.emplace();
    Form1 = std::make_unique<TForm1>(decimalMark, application->Handle());  // built hidden
    application->SetMainWindow(Form1->Handle());
  } catch (const std::exception& error) {
    kelbrin::ReportStartupError(error);
    return 1;
  }
  application->ShowMainWindow(showCommand);
  return kelbrin::RunMessageLoop(*Form1);
}
