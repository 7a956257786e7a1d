/*
 * Each queued message is first offered to the form; one that it uses up is neither translated into
 * characters nor dispatched.
 */
#include "MessageLoop.h"

namespace kelbrin {

void ProcessMessage(TForm1& form, const MSG& message) {
  if (form.PreTranslateMessage(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int RunMessageLoop(TForm1& form) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) ProcessMessage(form, message);
  return static_cast<int>(message.wParam);
}

}  // namespace kelbrin
