// kelbrin.exe as a process: the first show a launcher asks for, and each way
// of closing the main window, from the window, from the taskbar (also while
// the application is minimized) or by the end of the session, ending it at
// once with exit code 0.

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "FormDescription.h"
#include "ProgramPath.h"
#include "WindowLists.h"
#include "WindowText.h"

namespace kelbrin::win32_test {
namespace {

using namespace std::chrono_literals;

// The top-level window of class `className` that `process` shows, or null.
HWND ShownWindowOf(DWORD process, std::wstring_view className) {
  for (const HWND window : TopLevelWindows()) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == process && IsWindowVisible(window) && HasClass(window, className)) return window;
  }
  return nullptr;
}

// Searches all descendants, not just direct children, and compares the whole text, including the &
// of an access key.
HWND ChildWithText(HWND window, std::wstring_view text) {
  for (const HWND child : ChildWindows(window)) {
    if (WindowTextOf(child) == text) return child;
  }
  return nullptr;
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds deadline = 30s) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Sleep(50);
  }
  return true;
}

// kelbrin.exe started as a launcher starts it, with `showCommand` in its
// start-up information, as a shortcut set to run maximized or minimized
// gives it; ended by force if a test leaves it running.
class Program {
 public:
  explicit Program(int showCommand) {
    std::wstring commandLine = L"\"" + ProgramPath() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    started_ = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                              &info_) != FALSE;
  }
  ~Program() {
    if (!started_) return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 99);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool started() const { return started_; }

  // The application window, once it is shown: the taskbar entry.
  HWND Application() const {
    HWND window = nullptr;
    WaitFor([&] { return (window = ShownWindowOf(info_.dwProcessId, L"TApplication")) != nullptr; });
    return window;
  }
  // The main window once it is shown, or null.
  HWND MainWindow(std::chrono::milliseconds deadline = 30s) const {
    HWND window = nullptr;
    WaitFor([&] { return (window = ShownWindowOf(info_.dwProcessId, L"TForm1")) != nullptr; }, deadline);
    return window;
  }

  // The exit code once the process has ended, or nothing after 30 s.
  std::optional<DWORD> ExitCode() const {
    if (WaitForSingleObject(info_.hProcess, 30000) != WAIT_OBJECT_0) return std::nullopt;
    DWORD exitCode = 0;
    GetExitCodeProcess(info_.hProcess, &exitCode);
    return exitCode;
  }

 private:
  PROCESS_INFORMATION info_{};
  bool started_ = false;
};

// The first show ------------------------------------------------------------

struct ShowCase {
  const char* name;
  int request;     // the launcher's show command
  bool maximized;  // the main window is shown maximized
  bool minimized;  // only the taskbar entry shows, minimized, until the user restores it
};

void PrintTo(const ShowCase& c, std::ostream* out) { *out << c.name; }

class FirstShowTest : public testing::TestWithParam<ShowCase> {};

TEST_P(FirstShowTest, IsTheOneTheLauncherAskedFor) {
  const ShowCase& c = GetParam();
  Program program(c.request);
  ASSERT_TRUE(program.started()) << "cannot start kelbrin.exe";
  const HWND application = program.Application();
  ASSERT_NE(application, nullptr) << "no taskbar entry within 30 s";
  HWND main = program.MainWindow(c.minimized ? 2s : 30s);
  if (c.minimized) {
    EXPECT_EQ(main, nullptr) << "the main window waits for the application to be restored";
    EXPECT_TRUE(IsIconic(application));
    PostMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0);
    main = program.MainWindow();
  }
  ASSERT_NE(main, nullptr) << "the main window was not shown";
  EXPECT_FALSE(IsIconic(application));
  EXPECT_EQ(IsZoomed(main) != FALSE, c.maximized);
  EXPECT_FALSE(IsIconic(main));
  if (!c.maximized) {
    RECT rect;
    GetWindowRect(main, &rect);
    const Bounds& outer = kForm1.outer;
    EXPECT_EQ(rect.left, outer.left);
    EXPECT_EQ(rect.top, outer.top);
    EXPECT_EQ(rect.right - rect.left, outer.width);
    EXPECT_EQ(rect.bottom - rect.top, outer.height);
  }
  PostMessageW(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.ExitCode(), 0u);
}

// Only maximized and minimized without activation change the first show;
// every other request, "minimized" and "hidden" among them, gives the normal one.
INSTANTIATE_TEST_SUITE_P(Requests, FirstShowTest,
                         testing::Values(ShowCase{"Normal", SW_SHOWNORMAL, false, false},
                                         ShowCase{"Maximized", SW_SHOWMAXIMIZED, true, false},
                                         ShowCase{"MinimizedWithoutActivation", SW_SHOWMINNOACTIVE, false, true},
                                         ShowCase{"Minimized", SW_SHOWMINIMIZED, false, false},
                                         ShowCase{"Hidden", SW_HIDE, false, false},
                                         ShowCase{"WithoutActivation", SW_SHOWNOACTIVATE, false, false}),
                         [](const testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

// Closing -----------------------------------------------------------------------

struct CloseCase {
  const char* name;
  void (*close)(HWND application, HWND mainWindow);
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class ExitCodeTest : public testing::TestWithParam<CloseCase> {};

TEST_P(ExitCodeTest, ClosingTheWindowEndsWithZero) {
  Program program(SW_SHOWNORMAL);
  ASSERT_TRUE(program.started()) << "cannot start kelbrin.exe";
  const HWND main = program.MainWindow();
  ASSERT_NE(main, nullptr) << "the main window was not shown within 30 s";

  GetParam().close(program.Application(), main);

  EXPECT_EQ(program.ExitCode(), 0u) << "the exit code, or none: still running 30 s after closing";
}

void MinimizeThen(HWND application, UINT message, WPARAM wParam) {
  SendMessageW(application, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  PostMessageW(application, message, wParam, 0);
}

// The session's end as the system announces it: asked first, then told.
void EndSession(HWND application, HWND mainWindow) {
  for (const HWND window : {application, mainWindow}) {
    EXPECT_TRUE(SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF)) << "agrees to the session's end";
  }
  for (const HWND window : {application, mainWindow}) {
    SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 5000, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Closing, ExitCodeTest,
    testing::Values(
        CloseCase{"WmClose", [](HWND, HWND main) { PostMessageW(main, WM_CLOSE, 0, 0); }},
        CloseCase{"CloseBoxOrAltF4", [](HWND, HWND main) { PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        CloseCase{"KilepButton",
                  [](HWND, HWND main) { PostMessageW(ChildWithText(main, L"&Kil\u00e9p"), BM_CLICK, 0, 0); }},
        CloseCase{"TaskbarCloseItem",
                  [](HWND application, HWND) { PostMessageW(application, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        CloseCase{"TaskbarCloseItemWhileMinimized",
                  [](HWND application, HWND) { MinimizeThen(application, WM_SYSCOMMAND, SC_CLOSE); }},
        CloseCase{"TaskbarCloseRequestWhileMinimized",
                  [](HWND application, HWND) { MinimizeThen(application, WM_CLOSE, 0); }},
        CloseCase{"SessionEnd", EndSession}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelbrin::win32_test
