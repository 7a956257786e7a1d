// The program: the regional formats, the main window and the message loop, in
// this order.

#include <windows.h>

#include <exception>
#include <memory>

#include "DecimalMark.h"
#include "MessageLoop.h"
#include "ReportError.h"
#include "Unit1.h"

namespace {

// A launcher may ask for the first show maximized, or minimized without
// activation; any other request gives the normal show.
int FirstShowCommand(int requested) {
  switch (requested) {
    case SW_SHOWMAXIMIZED:
      return SW_SHOWMAXIMIZED;
    case SW_SHOWMINNOACTIVE:
      return SW_SHOWMINNOACTIVE;
    default:
      return SW_SHOWNORMAL;
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  const kelbrin::DecimalMark decimalMark = kelbrin::UserLocaleDecimalMark();
  std::unique_ptr<TForm1> Form1;
  try {
    TForm1::RegisterClasses(instance);
    Form1 = std::make_unique<TForm1>(decimalMark);  // built hidden
  } catch (const std::exception& error) {
    kelbrin::ReportStartupError(error);
    return 1;
  }
  ShowWindow(Form1->Handle(), FirstShowCommand(showCommand));
  return kelbrin::RunMessageLoop(*Form1);
}
