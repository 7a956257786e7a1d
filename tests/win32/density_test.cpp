// The window at another density, 144 pixels per inch: the font grows, the
// controls with it (their edges scaled by the measured text height, the edit
// boxes a line of their font and 8 pixels high, the labels measured again),
// the window's outer size does not, and scroll bars show the rest.
//
// A process's density is fixed when it starts: wine reads the user's
// LogPixels then (Windows only when the user signs in, so this runs under
// wine alone). So this program runs itself once more as a child with
// LogPixels set to 144, and with the tests whose expectations follow the
// measured font: the window as built, and the density's own test, which runs
// only there.

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "ControlGeometry.h"
#include "DensityScaling.h"
#include "FormDescription.h"
#include "ProgramPath.h"
#include "ShownForm.h"

namespace kelbrin::win32_test {
namespace {

constexpr DWORD kOtherDensity = 144;

// Set in the child's environment: the density the child was started at.
constexpr wchar_t kDensityVariable[] = L"KELBRIN_TEST_DENSITY";

// What the child runs: the layout in the window's own font, and the test
// below. The parent test itself is left out, so the child never starts
// another.
constexpr wchar_t kChildTests[] = L"WindowFormTest.*:OtherDensityTest.*";

constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";
constexpr wchar_t kLogPixels[] = L"LogPixels";

std::optional<DWORD> LogPixels() {
  DWORD value = 0;
  DWORD size = sizeof value;
  if (RegGetValueW(HKEY_CURRENT_USER, kDesktopKey, kLogPixels, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

bool SetLogPixels(std::optional<DWORD> value) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kDesktopKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS) {
    return false;
  }
  const LSTATUS status =
      value ? RegSetValueExW(key, kLogPixels, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&*value), sizeof *value)
            : RegDeleteValueW(key, kLogPixels);
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

// The user's density set to `density` for the processes started meanwhile,
// and the setting as it was put back afterwards.
class DensityForNewProcesses {
 public:
  explicit DensityForNewProcesses(DWORD density) : previous_(LogPixels()), set_(SetLogPixels(density)) {}
  ~DensityForNewProcesses() { SetLogPixels(previous_); }
  DensityForNewProcesses(const DensityForNewProcesses&) = delete;
  DensityForNewProcesses& operator=(const DensityForNewProcesses&) = delete;
  explicit operator bool() const { return set_; }

 private:
  std::optional<DWORD> previous_;
  bool set_;
};

// Wine's own export, which Windows lacks.
bool RunsUnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

bool IsTheChildRun() { return GetEnvironmentVariableW(kDensityVariable, nullptr, 0) != 0; }

int ScreenDensity() {
  HDC screen = GetDC(nullptr);
  const int density = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return density;
}

TEST(DensityTest, WindowTestsPassInAProcessStartedAt144PixelsPerInch) {
  if (IsTheChildRun()) GTEST_SKIP() << "the child run starts no other";
  if (!RunsUnderWine()) GTEST_SKIP() << "Windows reads LogPixels when the user signs in, not when a process starts";
  const DensityForNewProcesses density(kOtherDensity);
  ASSERT_TRUE(density) << "cannot set LogPixels";
  SetEnvironmentVariableW(kDensityVariable, std::to_wstring(kOtherDensity).c_str());
  std::wstring commandLine =
      L"\"" + TestProgramPath() + L"\" --gtest_brief=1 --gtest_filter=" + std::wstring(kChildTests);
  // The child writes its failures where this program writes.
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION child{};
  const bool started =
      CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child);
  SetEnvironmentVariableW(kDensityVariable, nullptr);
  ASSERT_TRUE(started) << "cannot start the child run";
  const DWORD waited = WaitForSingleObject(child.hProcess, 180000);
  if (waited != WAIT_OBJECT_0) TerminateProcess(child.hProcess, 99);
  DWORD exitCode = 0;
  GetExitCodeProcess(child.hProcess, &exitCode);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  ASSERT_EQ(waited, WAIT_OBJECT_0) << "the child run did not end within 3 minutes";
  EXPECT_EQ(exitCode, 0u) << "tests failed at " << kOtherDensity << " pixels per inch (above)";
}

// In the child run: at a text height over the designed one every edge has
// grown, the content with them, while the window keeps its stored outer
// rectangle and shows both scroll bars.
TEST(OtherDensityTest, ControlsGrowTheWindowDoesNot) {
  if (!IsTheChildRun()) GTEST_SKIP() << "runs in the child run at " << kOtherDensity << " pixels per inch";
  ASSERT_EQ(ScreenDensity(), static_cast<int>(kOtherDensity)) << "LogPixels did not take";
  ShownForm form;
  ASSERT_TRUE(form.IsForeground()) << "the window did not become the foreground window";
  const int textHeight = Measure(form->Control("Edit1"), L"0").height;
  EXPECT_GT(textHeight, kForm1.designTextHeight) << "the window font did not grow";
  RECT content;
  GetWindowRect(form->Control(kFormName), &content);
  const Bounds extent = ScaleToTextHeight(kContentExtent, textHeight);
  EXPECT_EQ(content.right - content.left, extent.width) << "the content's width";
  EXPECT_EQ(content.bottom - content.top, extent.height) << "the content's height";
  RECT outer;
  GetWindowRect(form->Handle(), &outer);
  EXPECT_EQ(BoundsOf(outer), kForm1.outer) << "the window's stored outer rectangle";
  const LONG style = GetWindowLongW(form->Handle(), GWL_STYLE);
  EXPECT_TRUE(style & WS_HSCROLL) << "the horizontal scroll bar";
  EXPECT_TRUE(style & WS_VSCROLL) << "the vertical scroll bar";
}

}  // namespace
}  // namespace kelbrin::win32_test
