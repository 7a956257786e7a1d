// kelbrin.exe as a process: each way of closing its main window ends it at
// once with exit code 0.

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <ostream>
#include <string>

#include "ProgramPath.h"
#include "WindowLists.h"
#include "WindowText.h"

namespace kelbrin::win32_test {
namespace {

using namespace std::chrono_literals;

// Owns the started process and its handles. hProcess stays null when CreateProcessW fails, and
// then there is nothing to release. The zero timeout only asks whether the process is still
// running; if a failed assertion left it so, it is ended with code 99 and does not outlast the
// test.
struct Process {
  PROCESS_INFORMATION info{};
  ~Process() {
    if (info.hProcess == nullptr) return;
    if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info.hProcess, 99);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
  }
};

// The process's main window, once it is shown.
HWND MainWindowOf(DWORD process) {
  for (const HWND window : TopLevelWindows()) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == process && IsWindowVisible(window) && HasClass(window, L"TForm1")) return window;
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

struct CloseCase {
  const char* name;
  void (*close)(HWND mainWindow);
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class ExitCodeTest : public testing::TestWithParam<CloseCase> {};

TEST_P(ExitCodeTest, ClosingTheWindowEndsWithZero) {
  // The quotes keep a path with spaces in one piece, since no separate application name is passed.
  // The string is not const because CreateProcessW may write to its command line buffer.
  std::wstring commandLine = L"\"" + ProgramPath() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  Process process;
  ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                             &process.info))
      << "cannot start " << std::string(commandLine.begin(), commandLine.end());
  HWND window = nullptr;
  const auto end = std::chrono::steady_clock::now() + 30s;
  // CreateProcessW returns before the new program has shown a window, so this looks again every 50
  // ms until one is visible or the time is up.
  while ((window = MainWindowOf(process.info.dwProcessId)) == nullptr && std::chrono::steady_clock::now() < end) {
    Sleep(50);
  }
  ASSERT_NE(window, nullptr) << "the main window was not shown within 30 s";

  GetParam().close(window);

  ASSERT_EQ(WaitForSingleObject(process.info.hProcess, 30000), WAIT_OBJECT_0) << "still running 30 s after closing";
  DWORD exitCode = 0;
  // Read only after the wait has succeeded; a running process would report STILL_ACTIVE instead of
  // its exit code.
  GetExitCodeProcess(process.info.hProcess, &exitCode);
  EXPECT_EQ(exitCode, 0u);
}

// Each case posts its message, so the test does not block inside the other process while it shuts
// down. SC_CLOSE is the system command that the close box and Alt+F4 produce.
INSTANTIATE_TEST_SUITE_P(
    Closing, ExitCodeTest,
    testing::Values(CloseCase{"WmClose", [](HWND window) { PostMessageW(window, WM_CLOSE, 0, 0); }},
                    CloseCase{"CloseBoxOrAltF4", [](HWND window) { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }},
                    CloseCase{
                        "KilepButton",
                        [](HWND window) { PostMessageW(ChildWithText(window, L"&Kil\u00e9p"), BM_CLICK, 0, 0); }}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelbrin::win32_test
