// The application window around the main window: the one taskbar entry, with
// the application title and its menu of Restore, Minimize and Close; the main
// window hidden while the application is minimized and shown again, in the
// state it had, at its place on the screen and with the focus where it was,
// when it is restored; the
// activation the application is given passed on to the main window; a close
// from the taskbar, minimized or not; and the errors of any window procedure
// reported in the error box.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ApplicationTitle.h"
#include "ErrorBoxProbe.h"
#include "ShownForm.h"
#include "WideText.h"
#include "WindowClass.h"
#include "WindowLists.h"
#include "WindowText.h"

namespace kelbrin::win32_test {
namespace {

// The windows of this thread that the taskbar and Alt+Tab list: shown,
// top-level, owned by no other window and no tool window.
std::vector<HWND> TaskbarEntries() {
  std::vector<HWND> entries;
  for (const HWND window : WindowsOfThread(GetCurrentThreadId())) {
    if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr &&
        !(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW)) {
      entries.push_back(window);
    }
  }
  return entries;
}

// The commands of a menu's items, separators left out.
std::vector<UINT> CommandsOf(HMENU menu) {
  std::vector<UINT> commands;
  for (int item = 0; item < GetMenuItemCount(menu); ++item) {
    const UINT command = GetMenuItemID(menu, item);
    if (command != 0 && command != static_cast<UINT>(-1)) commands.push_back(command);
  }
  return commands;
}

class ApplicationTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(form_.IsForeground()) << "the window did not become the foreground window"; }

  HWND app() { return form_.application().Handle(); }
  HWND main() { return form_->Handle(); }

  // Sends a window menu command as the system does for a gesture, and lets it run its course.
  void Command(HWND window, UINT command) {
    PostMessageW(window, WM_SYSCOMMAND, command, 0);
    PumpUntilQuiet(form_.form());
  }

  void ExpectMinimized() {
    EXPECT_TRUE(IsIconic(app())) << "the application is minimized";
    EXPECT_FALSE(IsWindowVisible(main())) << "the main window is hidden";
    EXPECT_FALSE(IsIconic(main())) << "the main window itself is not minimized";
  }

  void ExpectRestored(std::string_view focus) {
    EXPECT_FALSE(IsIconic(app()));
    EXPECT_TRUE(IsWindowVisible(main()));
    EXPECT_FALSE(IsIconic(main()));
    EXPECT_TRUE(PumpUntil(form_.form(), [this] { return form_.IsForeground(); })) << "the main window is active again";
    EXPECT_EQ(form_.FocusedControl(), focus) << "the focus is where it was";
  }

  ShownForm form_;
};

TEST_F(ApplicationTest, IsTheOneTaskbarEntryWithTheTitleAndTheIcon) {
  EXPECT_EQ(TaskbarEntries(), std::vector<HWND>{app()});
  EXPECT_EQ(Narrow(WindowTextOf(app())), kApplicationTitle);
  EXPECT_EQ(GetWindow(main(), GW_OWNER), app()) << "the application owns the main window";
  EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongPtrW(app(), GCLP_HICON)), MainIcon(GetModuleHandleW(nullptr)));
  RECT rect;
  GetWindowRect(app(), &rect);
  EXPECT_EQ(rect.right - rect.left, 0) << "never seen as a window";
  EXPECT_EQ(rect.bottom - rect.top, 0) << "never seen as a window";
}

TEST_F(ApplicationTest, MenuHasRestoreMinimizeAndCloseAlone) {
  const std::vector<UINT> commands = CommandsOf(GetSystemMenu(app(), FALSE));
  const auto has = [&commands](UINT command) { return std::ranges::find(commands, command) != commands.end(); };
  for (const UINT command : {SC_RESTORE, SC_MINIMIZE, SC_CLOSE}) EXPECT_TRUE(has(command)) << std::hex << command;
  for (const UINT command : {SC_MOVE, SC_SIZE, SC_MAXIMIZE}) EXPECT_FALSE(has(command)) << std::hex << command;
}

// A way to minimize the application, and one to restore it.
struct MinimizeCase {
  const char* name;
  bool fromMainWindow;  // the main window's minimize button, or the taskbar entry's menu
  bool maximized;       // the main window's state when minimized
  UINT restore;         // the taskbar entry's SC_RESTORE, or 0 for activating it (Alt+Tab, a click)
};

void PrintTo(const MinimizeCase& c, std::ostream* out) { *out << c.name; }

class MinimizeTest : public ApplicationTest, public testing::WithParamInterface<MinimizeCase> {};

TEST_P(MinimizeTest, HidesTheMainWindowUntilRestored) {
  const MinimizeCase& c = GetParam();
  form_->Texts().SetText("Edit14", "7");
  SetFocus(form_->Control("Edit14"));
  if (c.maximized) Command(main(), SC_MAXIMIZE);
  ASSERT_EQ(IsZoomed(main()) != FALSE, c.maximized);

  Command(c.fromMainWindow ? main() : app(), SC_MINIMIZE);
  ExpectMinimized();
  EXPECT_EQ(TaskbarEntries(), std::vector<HWND>{app()}) << "the taskbar entry remains";

  if (c.restore != 0) {
    Command(app(), c.restore);
  } else {
    ShowWindow(app(), SW_RESTORE);
    PumpUntilQuiet(form_.form());
  }
  ExpectRestored("Edit14");
  EXPECT_EQ(IsZoomed(main()) != FALSE, c.maximized) << "the main window keeps its state";
  EXPECT_EQ(form_->Texts().Text("Edit14"), "7");
}

INSTANTIATE_TEST_SUITE_P(Gestures, MinimizeTest,
                         testing::Values(MinimizeCase{"MainWindowButtonThenTaskbarRestore", true, false, SC_RESTORE},
                                         MinimizeCase{"TaskbarMenuThenTaskbarRestore", false, false, SC_RESTORE},
                                         MinimizeCase{"MaximizedThenRestored", true, true, SC_RESTORE},
                                         MinimizeCase{"MainWindowButtonThenShownAgain", true, false, 0}),
                         [](const testing::TestParamInfo<MinimizeCase>& info) { return std::string(info.param.name); });

// Where the main window was when the application was minimized, its top left
// corner from the work area's, and where it comes back when restored: at the
// same place, or moved just far enough to lie on the screen again.
struct PlaceCase {
  const char* name;
  int left, top;
  bool onScreen;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

RECT WorkArea() {
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

bool Inside(const RECT& rect, const RECT& area) {
  return rect.left >= area.left && rect.top >= area.top && rect.right <= area.right && rect.bottom <= area.bottom;
}

std::string Described(const RECT& rect) {
  return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + ")-(" + std::to_string(rect.right) + "," +
         std::to_string(rect.bottom) + ")";
}

class PlaceTest : public ApplicationTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceTest, ShowsTheMainWindowAgainOnTheScreen) {
  const PlaceCase& c = GetParam();
  const RECT work = WorkArea();
  SetWindowPos(main(), nullptr, work.left + c.left, work.top + c.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  PumpUntilQuiet(form_.form());
  RECT before;
  GetWindowRect(main(), &before);
  ASSERT_EQ(Inside(before, work), c.onScreen) << Described(before) << " in the work area " << Described(work);

  Command(main(), SC_MINIMIZE);
  ExpectMinimized();
  Command(app(), SC_RESTORE);
  RECT after;
  GetWindowRect(main(), &after);
  EXPECT_TRUE(IsWindowVisible(main()));
  EXPECT_TRUE(Inside(after, work)) << Described(after) << " in the work area " << Described(work);
  EXPECT_EQ(after.right - after.left, before.right - before.left) << "the same size";
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top) << "the same size";
  // Along an axis where it lay within the work area it keeps its place; along
  // the other it comes to the nearer edge, give or take the frame a window
  // manager fits in itself (openbox under wine: a pixel).
  const auto expectAlong = [](const char* axis, LONG was, LONG now, LONG size, LONG areaLow, LONG areaHigh) {
    if (was >= areaLow && was + size <= areaHigh) {
      EXPECT_EQ(now, was) << axis << " kept";
    } else {
      EXPECT_LE(std::min(std::abs(now - areaLow), std::abs(now + size - areaHigh)), 8) << axis << " at an edge";
    }
  };
  expectAlong("x", before.left, after.left, before.right - before.left, work.left, work.right);
  expectAlong("y", before.top, after.top, before.bottom - before.top, work.top, work.bottom);
}

INSTANTIATE_TEST_SUITE_P(Places, PlaceTest,
                         testing::Values(PlaceCase{"OnTheScreen", 40, 30, true},
                                         PlaceCase{"PastTheBottomRightCorner", 700, 600, false},
                                         PlaceCase{"AboveTheTopLeftCorner", -300, -200, false},
                                         PlaceCase{"FarBelow", 100, 5000, false}),
                         [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// Keys that reach the minimized application, as the keys typed into the main
// window just before a minimize do under wine: each as the message loop hands
// it on (with no focus, every key is a system key), none of them restoring or
// closing it.
struct LeftoverKeyCase {
  const char* name;
  UINT message;
  WPARAM key;
  bool withAlt;
};

void PrintTo(const LeftoverKeyCase& c, std::ostream* out) { *out << c.name; }

class LeftoverKeyTest : public ApplicationTest, public testing::WithParamInterface<LeftoverKeyCase> {};

TEST_P(LeftoverKeyTest, LeavesTheApplicationMinimized) {
  const LeftoverKeyCase& c = GetParam();
  Command(main(), SC_MINIMIZE);
  ExpectMinimized();
  PostMessageW(app(), c.message, c.key, c.withAlt ? LPARAM{KF_ALTDOWN} << 16 | 1 : 1);
  PumpUntilQuiet(form_.form());
  ExpectMinimized();
  EXPECT_TRUE(IsWindow(main())) << "not closed";
}

INSTANTIATE_TEST_SUITE_P(Keys, LeftoverKeyTest,
                         testing::Values(LeftoverKeyCase{"AltEnter", WM_SYSCHAR, '\r', true},
                                         LeftoverKeyCase{"Enter", WM_SYSCHAR, '\r', false},
                                         LeftoverKeyCase{"AltEnterPressed", WM_SYSKEYDOWN, VK_RETURN, true},
                                         LeftoverKeyCase{"AltF4", WM_SYSKEYDOWN, VK_F4, true}),
                         [](const testing::TestParamInfo<LeftoverKeyCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ApplicationTest, PassesItsActivationOnToTheMainWindow) {
  SetFocus(form_->Control("Button4"));
  SetForegroundWindow(GetDesktopWindow());
  SetActiveWindow(app());
  PumpUntilQuiet(form_.form());
  EXPECT_EQ(GetActiveWindow(), main());
  EXPECT_EQ(form_.FocusedControl(), "Button4");
}

// Closing from the taskbar closes the main window, which ends the loop with 0.
struct TaskbarCloseCase {
  const char* name;
  bool minimized;
  UINT message;  // the taskbar's close item, or the close request a desktop sends
};

void PrintTo(const TaskbarCloseCase& c, std::ostream* out) { *out << c.name; }

class TaskbarCloseTest : public ApplicationTest, public testing::WithParamInterface<TaskbarCloseCase> {};

TEST_P(TaskbarCloseTest, ClosesTheMainWindow) {
  if (GetParam().minimized) Command(app(), SC_MINIMIZE);
  PostMessageW(app(), GetParam().message, GetParam().message == WM_SYSCOMMAND ? SC_CLOSE : 0, 0);
  const std::optional<WPARAM> exitCode = PumpUntilQuit(form_.form());
  ASSERT_TRUE(exitCode.has_value()) << "no quit request";
  EXPECT_EQ(*exitCode, 0u);
  EXPECT_FALSE(IsWindow(main())) << "the main window is destroyed";
}

INSTANTIATE_TEST_SUITE_P(Gestures, TaskbarCloseTest,
                         testing::Values(TaskbarCloseCase{"CloseItem", false, WM_SYSCOMMAND},
                                         TaskbarCloseCase{"CloseItemWhileMinimized", true, WM_SYSCOMMAND},
                                         TaskbarCloseCase{"CloseRequestWhileMinimized", true, WM_CLOSE}),
                         [](const testing::TestParamInfo<TaskbarCloseCase>& info) {
                           return std::string(info.param.name);
                         });

// The session's end: both windows agree to it, and its announcement ends the loop with 0.
TEST_F(ApplicationTest, AgreesToTheSessionsEndAndEndsWithIt) {
  EXPECT_TRUE(SendMessageW(app(), WM_QUERYENDSESSION, 0, 0));
  EXPECT_TRUE(SendMessageW(main(), WM_QUERYENDSESSION, 0, 0));
  SendMessageW(main(), WM_ENDSESSION, TRUE, 0);
  SendMessageW(app(), WM_ENDSESSION, TRUE, 0);
  const std::optional<WPARAM> exitCode = PumpUntilQuit(form_.form());
  ASSERT_TRUE(exitCode.has_value()) << "no quit request";
  EXPECT_EQ(*exitCode, 0u);
}

TEST_F(ApplicationTest, IsDisabledWhileAnErrorBoxIsOpen) {
  bool applicationEnabled = true;
  bool mainEnabled = true;
  ErrorBoxProbe probe(GetCurrentThreadId(), [&](HWND) {
    applicationEnabled = IsWindowEnabled(app()) != FALSE;
    mainEnabled = IsWindowEnabled(main()) != FALSE;
  });
  HandleReportingErrors([]() -> LRESULT { throw std::runtime_error("boom"); });
  const SeenBox& box = probe.Seen();
  ASSERT_TRUE(box.found);
  EXPECT_EQ(box.owner, main()) << "owned by the window that was active";
  EXPECT_FALSE(applicationEnabled) << "every window of the program is disabled while the box is open";
  EXPECT_FALSE(mainEnabled);
  EXPECT_TRUE(IsWindowEnabled(app())) << "and enabled again after";
  EXPECT_TRUE(IsWindowEnabled(main()));
}

// The taskbar entry minimized or restored while an error box has the
// application disabled, as a desktop that keeps the windows' states does it:
// the main window follows all the same, and the box stays to be answered.
struct UnderBoxCase {
  const char* name;
  bool minimizedBefore;
  UINT command;
};

void PrintTo(const UnderBoxCase& c, std::ostream* out) { *out << c.name; }

class UnderBoxTest : public ApplicationTest, public testing::WithParamInterface<UnderBoxCase> {};

TEST_P(UnderBoxTest, TheMainWindowFollowsTheTaskbarEntry) {
  const UnderBoxCase& c = GetParam();
  if (c.minimizedBefore) Command(app(), SC_MINIMIZE);
  ErrorBoxProbe probe(GetCurrentThreadId(), [this, &c](HWND) { SendMessageW(app(), WM_SYSCOMMAND, c.command, 0); });
  HandleReportingErrors([]() -> LRESULT { throw std::runtime_error("boom"); });
  ASSERT_TRUE(probe.Seen().found);
  PumpUntilQuiet(form_.form());
  const bool minimized = c.command == SC_MINIMIZE;
  EXPECT_EQ(IsIconic(app()) != FALSE, minimized);
  EXPECT_EQ(IsWindowVisible(main()) != FALSE, !minimized);
}

INSTANTIATE_TEST_SUITE_P(Gestures, UnderBoxTest,
                         testing::Values(UnderBoxCase{"Restored", true, SC_RESTORE},
                                         UnderBoxCase{"Minimized", false, SC_MINIMIZE}),
                         [](const testing::TestParamInfo<UnderBoxCase>& info) { return std::string(info.param.name); });

// Any window procedure of the program: a message whose handler throws.
constexpr UINT kThrow = WM_APP + 1;
constexpr wchar_t kThrowingClass[] = L"KelbrinTestThrowing";

LRESULT CALLBACK ThrowingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kThrow) throw std::runtime_error("a handler failed");
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(ApplicationTest, ReportsAnErrorThatEscapesAnyWindowProcedure) {
  static const bool registered = (RegisterWindowClass<ThrowingProc>(GetModuleHandleW(nullptr), kThrowingClass), true);
  ASSERT_TRUE(registered);
  const HWND window = CreateWindowExW(0, kThrowingClass, L"", WS_CHILD, 0, 0, 1, 1, main(), nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  ErrorBoxProbe probe(GetCurrentThreadId());
  EXPECT_EQ(SendMessageW(window, kThrow, 0, 0), 0);
  const SeenBox& box = probe.Seen();
  ASSERT_TRUE(box.found) << "no error box";
  EXPECT_EQ(Narrow(box.text), "a handler failed.");
  EXPECT_EQ(Narrow(box.caption), kApplicationTitle);
  EXPECT_TRUE(IsWindow(main())) << "the program goes on";
  DestroyWindow(window);
}

}  // namespace
}  // namespace kelbrin::win32_test
