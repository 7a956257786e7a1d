#include "ReportError.h"

#include <string>
#include <vector>

#include "ErrorBox.h"
#include "WideText.h"

namespace kelbrin {
namespace {

// A program started from a shell or a service manager has a standard error
// stream even though it has no console; one started from the desktop has none.
void WriteToStandardError(const std::string& line) {
  const HANDLE stream = GetStdHandle(STD_ERROR_HANDLE);
  if (stream == nullptr || stream == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(stream, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

void Show(HWND owner, const ErrorBox& box) {
  MessageBoxW(owner, Widen(box.text).c_str(), Widen(box.caption).c_str(), MB_ICONERROR | MB_OK);
}

// The box disables its owner; the program's other windows (the application
// window, which is its taskbar entry) are disabled while it is open too, so
// that nothing but the box takes input, and enabled again after.
class OtherWindowsDisabled {
 public:
  explicit OtherWindowsDisabled(HWND owner) : owner_(owner) {
    EnumThreadWindows(GetCurrentThreadId(), Disable, reinterpret_cast<LPARAM>(this));
  }
  ~OtherWindowsDisabled() {
    for (const HWND window : disabled_) EnableWindow(window, TRUE);
  }
  OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
  OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

 private:
  static BOOL CALLBACK Disable(HWND window, LPARAM self) {
    auto& disabler = *reinterpret_cast<OtherWindowsDisabled*>(self);
    if (window != disabler.owner_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
      EnableWindow(window, FALSE);
      disabler.disabled_.push_back(window);
    }
    return TRUE;
  }

  HWND owner_;
  std::vector<HWND> disabled_;
};

}  // namespace

void ReportError(const std::exception& error) {
  // A drag in progress would otherwise resume, half-finished, once the box closes.
  ReleaseCapture();
  const HWND owner = GetActiveWindow();
  const OtherWindowsDisabled disabled(owner);
  Show(owner, ErrorBoxOf(error));
}

// The line goes first: where no box can show, MessageBox fails at once, and
// where one does, the line is in the log while the box waits for the user.
void ReportStartupError(const std::exception& error) {
  const ErrorBox box = StartupErrorBoxOf(error);
  WriteToStandardError(StartupFailureLine(box.text));
  Show(nullptr, box);
}

}  // namespace kelbrin
