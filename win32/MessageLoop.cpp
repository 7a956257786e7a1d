#include "MessageLoop.h"

#include <exception>

#include "ReportError.h"

namespace kelbrin {

// The keys the window decides are handled here, before any window procedure,
// so their errors are reported here as a window procedure's are.
void ProcessMessage(TForm1& form, const MSG& message) {
  try {
    if (form.PreTranslateMessage(message)) return;
  } catch (const std::exception& error) {
    ReportError(error);
    return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int RunMessageLoop(TForm1& form) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) ProcessMessage(form, message);
  return static_cast<int>(message.wParam);
}

}  // namespace kelbrin
