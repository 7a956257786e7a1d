#include "ErrorBoxProbe.h"

#include <chrono>

#include "WindowText.h"

namespace kelbrin::win32_test {
namespace {

// The dialog class of message boxes, and the id of their text.
constexpr wchar_t kDialogClass[] = L"#32770";
constexpr int kMessageTextId = 0xFFFF;

HWND FindBox(DWORD thread) {
  HWND box = nullptr;
  EnumThreadWindows(
      thread,
      [](HWND window, LPARAM found) {
        wchar_t className[16];
        if (GetClassNameW(window, className, 16) == 0 || std::wstring_view(className) != kDialogClass ||
            !IsWindowVisible(window)) {
          return TRUE;
        }
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&box));
  return box;
}

struct BoxControls {
  HICON errorIcon = LoadIconW(nullptr, IDI_ERROR);  // a shared icon: one handle wherever it is loaded
  int buttons = 0;
  bool showsErrorIcon = false;
};

BoxControls ControlsOf(HWND box) {
  BoxControls controls;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM found) {
        auto& controls = *reinterpret_cast<BoxControls*>(found);
        wchar_t className[16];
        GetClassNameW(child, className, 16);
        const std::wstring_view name(className);
        if (name == L"Button" && IsWindowVisible(child)) ++controls.buttons;
        if (name == L"Static" && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
          controls.showsErrorIcon =
              reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == controls.errorIcon;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&controls));
  return controls;
}

}  // namespace

ErrorBoxProbe::ErrorBoxProbe(DWORD thread) : watcher_([this, thread] { Answer(thread); }) {}

ErrorBoxProbe::~ErrorBoxProbe() {
  if (watcher_.joinable()) watcher_.join();
}

const SeenBox& ErrorBoxProbe::Wait() {
  if (watcher_.joinable()) watcher_.join();
  return seen_;
}

void ErrorBoxProbe::Answer(DWORD thread) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  HWND box = nullptr;
  while ((box = FindBox(thread)) == nullptr) {
    if (std::chrono::steady_clock::now() > end) return;
    Sleep(20);
  }
  const BoxControls controls = ControlsOf(box);
  wchar_t text[1024] = {};
  GetDlgItemTextW(box, kMessageTextId, text, 1024);
  seen_ = {true, WindowTextOf(box), text, GetWindow(box, GW_OWNER), controls.buttons, controls.showsErrorIcon};
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

}  // namespace kelbrin::win32_test
