// The main window's frame: resizable, with a title bar, the window menu and
// the minimize, maximize and close buttons, opened in the normal state; and
// its window menu as Alt+Space opens it, each item there by its command and
// enabled as the normal state has it.

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "ShownForm.h"
#include "UserInput.h"
#include "WindowLists.h"

namespace kelbrin::win32_test {
namespace {

// The class of the windows that show an open menu.
constexpr wchar_t kMenuClass[] = L"#32768";

HWND OpenMenuOf(DWORD thread) {
  for (const HWND window : WindowsOfThread(thread)) {
    if (HasClass(window, kMenuClass) && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

// Whether the thread is in a menu's loop: a menu open, or its menu bar (the
// window menu's, for a window without one) still taking the keys.
bool InMenu(DWORD thread) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(thread, &info) && (info.hwndMenuOwner != nullptr || (info.flags & GUI_INMENUMODE) != 0);
}

// Whether the thread's menu loop has ended, or ends within `deadline`.
bool EndedWithin(DWORD thread, std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (InMenu(thread)) {
    if (std::chrono::steady_clock::now() > end) return false;
    Sleep(20);
  }
  return true;
}

// Reads the window menu while it is open, from a second thread, and closes
// it: the menu runs its own loop on the window's thread. Gives up after ten
// seconds without a menu.
class WindowMenuProbe {
 public:
  explicit WindowMenuProbe(HWND form)
      : watcher_([this, form, thread = GetWindowThreadProcessId(form, nullptr)] { Read(form, thread); }) {}
  ~WindowMenuProbe() { watcher_.join(); }
  WindowMenuProbe(const WindowMenuProbe&) = delete;
  WindowMenuProbe& operator=(const WindowMenuProbe&) = delete;

  bool Finished() const { return finished_; }
  bool Opened() const { return opened_; }
  // GetMenuState's answer for `command` while the menu was open.
  UINT StateOf(UINT command) const {
    for (const auto& [item, state] : states_)
      if (item == command) return state;
    return static_cast<UINT>(-1);
  }

 private:
  void Read(HWND form, DWORD thread) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    HWND menu = nullptr;
    while ((menu = OpenMenuOf(thread)) == nullptr && std::chrono::steady_clock::now() < end) Sleep(20);
    if (menu != nullptr) {
      opened_ = true;
      const HMENU windowMenu = GetSystemMenu(form, FALSE);
      for (const UINT command : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}) {
        states_.push_back({command, GetMenuState(windowMenu, command, MF_BYCOMMAND)});
      }
      // The menu's loop ends on a cancel request; should it stay open, Escape
      // closes it as a user would, so that it never holds the test up.
      PostMessageW(form, WM_CANCELMODE, 0, 0);
      for (int escapes = 0; !EndedWithin(thread, std::chrono::seconds(2)) && escapes < 3; ++escapes) {
        PressKey(VK_ESCAPE);
      }
    }
    finished_ = true;
  }

  std::atomic<bool> finished_ = false;
  std::atomic<bool> opened_ = false;
  std::vector<std::pair<UINT, UINT>> states_;
  std::thread watcher_;
};

class WindowFrameTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(form_.IsForeground()) << "the window did not become the foreground window"; }
  ShownForm form_;
};

TEST_F(WindowFrameTest, ResizableWithTitleBarWindowMenuAndItsButtons) {
  const HWND window = form_->Handle();
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_EQ(style & WS_CAPTION, WS_CAPTION) << "a title bar";
  EXPECT_TRUE(style & WS_THICKFRAME) << "a resizable frame";
  EXPECT_TRUE(style & WS_SYSMENU) << "the window menu and the close button";
  EXPECT_TRUE(style & WS_MINIMIZEBOX) << "the minimize button";
  EXPECT_TRUE(style & WS_MAXIMIZEBOX) << "the maximize button";
  EXPECT_FALSE(style & WS_CHILD);
  const LONG extendedStyle = GetWindowLongW(window, GWL_EXSTYLE);
  EXPECT_FALSE(extendedStyle & WS_EX_TOOLWINDOW) << "a full title bar, not a tool window's";
  EXPECT_FALSE(extendedStyle & WS_EX_DLGMODALFRAME);
  EXPECT_FALSE(IsIconic(window)) << "opened in the normal state";
  EXPECT_FALSE(IsZoomed(window)) << "opened in the normal state";
}

struct MenuItem {
  const char* name;
  UINT command;
  bool enabled;  // in the normal state
};

constexpr MenuItem kWindowMenu[] = {
    {"Restore", SC_RESTORE, false},  {"Move", SC_MOVE, true},         {"Size", SC_SIZE, true},
    {"Minimize", SC_MINIMIZE, true}, {"Maximize", SC_MAXIMIZE, true}, {"Close", SC_CLOSE, true},
};

TEST_F(WindowFrameTest, WindowMenuHasItsItemsEnabledAsTheNormalStateHasThem) {
  {
    WindowMenuProbe probe(form_->Handle());
    Type({KeyCode::Character, U' ', {.alt = true}});
    ASSERT_TRUE(PumpUntil(
        form_.form(), [&] { return probe.Finished(); }, 15s))
        << "the window menu stayed open";
    ASSERT_TRUE(probe.Opened()) << "Alt+Space opened no window menu";
    for (const MenuItem& item : kWindowMenu) {
      const UINT state = probe.StateOf(item.command);
      EXPECT_NE(state, static_cast<UINT>(-1)) << item.name << " is not in the window menu";
      if (state == static_cast<UINT>(-1)) continue;
      EXPECT_EQ((state & (MF_GRAYED | MF_DISABLED)) == 0, item.enabled)
          << item.name << (item.enabled ? " is disabled" : " is enabled");
    }
  }
  EXPECT_FALSE(IsIconic(form_->Handle())) << "closing the menu ran one of its commands";
  EXPECT_FALSE(IsZoomed(form_->Handle())) << "closing the menu ran one of its commands";
}

}  // namespace
}  // namespace kelbrin::win32_test
