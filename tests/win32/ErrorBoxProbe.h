#pragma once
// Answers the next message box of a thread from a second thread: watches for
// it, reads what it shows, does what a test wants done while it is open and
// presses its OK button. The box runs its own loop on the window's thread, so
// only another thread can read it while it is open.

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace kelbrin::win32_test {

struct SeenBox {
  bool found = false;
  std::wstring caption;
  std::wstring text;
  HWND owner = nullptr;
  int buttons = 0;         // push buttons in the box
  bool errorIcon = false;  // the icon shown is the system's error icon
};

// The message boxes open on `thread`.
std::vector<HWND> OpenBoxesOf(DWORD thread);

class ErrorBoxProbe {
 public:
  // Starts watching `thread` for a message box; once one is open, `whileOpen`
  // runs on the probe's thread with the box, before OK is pressed. Should none
  // be found within ten seconds, a quit request ends whatever modal loop the
  // thread is in, so that a box the probe cannot see never holds a test up.
  explicit ErrorBoxProbe(DWORD thread, std::function<void(HWND box)> whileOpen = {});
  ~ErrorBoxProbe();
  ErrorBoxProbe(const ErrorBoxProbe&) = delete;
  ErrorBoxProbe& operator=(const ErrorBoxProbe&) = delete;

  // Called once the call that may open a box has returned: stops watching and
  // tells what the box showed; `found` is false when none opened.
  const SeenBox& Seen();

 private:
  void Answer(DWORD thread);

  std::function<void(HWND box)> whileOpen_;
  SeenBox seen_;
  std::atomic<bool> stop_ = false;
  std::thread watcher_;
};

}  // namespace kelbrin::win32_test
