#pragma once
// Answers the next message box of a thread from a second thread: waits for it,
// reads what it shows and presses its OK button. The box runs its own loop on
// the window's thread, so only another thread can read it while it is open.

#include <windows.h>

#include <string>
#include <thread>

namespace kelbrin::win32_test {

struct SeenBox {
  bool found = false;
  std::wstring caption;
  std::wstring text;
  HWND owner = nullptr;
  int buttons = 0;         // push buttons in the box
  bool errorIcon = false;  // the icon shown is the system's error icon
};

class ErrorBoxProbe {
 public:
  // Starts watching `thread` for a message box; gives up after ten seconds.
  explicit ErrorBoxProbe(DWORD thread);
  ~ErrorBoxProbe();
  ErrorBoxProbe(const ErrorBoxProbe&) = delete;
  ErrorBoxProbe& operator=(const ErrorBoxProbe&) = delete;

  // What the box showed; `found` is false when none opened in time.
  const SeenBox& Wait();

 private:
  void Answer(DWORD thread);

  SeenBox seen_;
  std::thread watcher_;
};

}  // namespace kelbrin::win32_test
