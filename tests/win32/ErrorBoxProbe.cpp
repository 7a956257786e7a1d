/*
 * Polls a thread's windows from a second thread until a visible dialog turns up, stores what it
 * shows, runs the test's callback and posts OK. The result needs no lock: the watcher alone writes
 * it, and Seen joins the watcher before handing it out.
 */
#include "ErrorBoxProbe.h"

#include <chrono>
#include <utility>

#include "WindowLists.h"
#include "WindowText.h"

namespace kelbrin::win32_test {
namespace {

// The dialog class of message boxes, and the id of their text.
constexpr wchar_t kDialogClass[] = L"#32770";
constexpr int kMessageTextId = 0xFFFF;

HWND FindBox(DWORD thread) {
  const std::vector<HWND> boxes = OpenBoxesOf(thread);
  return boxes.empty() ? nullptr : boxes.front();
}

struct BoxControls {
  int buttons = 0;
  bool showsErrorIcon = false;
};

BoxControls ControlsOf(HWND box) {
  // A shared icon: one handle wherever it is loaded.
  const HICON errorIcon = LoadIconW(nullptr, IDI_ERROR);
  BoxControls controls;
  for (const HWND child : ChildWindows(box)) {
    if (HasClass(child, L"Button") && IsWindowVisible(child)) ++controls.buttons;
    // The static control's type is a value in the low style bits, not a flag, so it is masked out
    // and compared whole.
    if (HasClass(child, L"Static") && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      controls.showsErrorIcon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == errorIcon;
    }
  }
  return controls;
}

}  // namespace

std::vector<HWND> OpenBoxesOf(DWORD thread) {
  std::vector<HWND> boxes;
  for (const HWND window : WindowsOfThread(thread)) {
    if (HasClass(window, kDialogClass) && IsWindowVisible(window)) boxes.push_back(window);
  }
  return boxes;
}

ErrorBoxProbe::ErrorBoxProbe(DWORD thread, std::function<void(HWND box)> whileOpen)
    : whileOpen_(std::move(whileOpen)), watcher_([this, thread] { Answer(thread); }) {}

ErrorBoxProbe::~ErrorBoxProbe() { Seen(); }

const SeenBox& ErrorBoxProbe::Seen() {
  // A second call finds nothing to join and returns the same result, so the destructor can follow
  // a test's own call.
  stop_ = true;
  if (watcher_.joinable()) watcher_.join();
  return seen_;
}

void ErrorBoxProbe::Answer(DWORD thread) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  HWND box = nullptr;
  // Looking comes before the stop flag, so a box already open when Seen is called is still
  // answered.
  while ((box = FindBox(thread)) == nullptr) {
    if (stop_) return;
    if (std::chrono::steady_clock::now() > end) {
      PostThreadMessageW(thread, WM_QUIT, 0, 0);
      return;
    }
    Sleep(20);
  }
  const BoxControls controls = ControlsOf(box);
  wchar_t text[1024] = {};
  GetDlgItemTextW(box, kMessageTextId, text, 1024);
  seen_ = {true, WindowTextOf(box), text, GetWindow(box, GW_OWNER), controls.buttons, controls.showsErrorIcon};
  if (whileOpen_) whileOpen_(box);
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

}  // namespace kelbrin::win32_test
