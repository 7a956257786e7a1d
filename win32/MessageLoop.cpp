#include "MessageLoop.h"

#include "ReportError.h"

namespace kelbrin {

// The keys the window decides are handled here, before any window procedure,
// so they pass the same edge as a window procedure's messages: an error that
// escapes them is reported, and the message goes no further.
void ProcessMessage(TForm1& form, const MSG& message) {
  HandleReportingErrors([&] {
    if (form.PreTranslateMessage(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  });
}

int RunMessageLoop(TForm1& form) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) ProcessMessage(form, message);
  return static_cast<int>(message.wParam);
}

}  // namespace kelbrin
