// The error box as a modal box: while it is open the main window is disabled,
// so a click on a solve button starts nothing, and after OK the window is
// enabled and active again; two failing solves give two boxes, the second
// only once the first is closed. Each click is real input.

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "ErrorBoxProbe.h"
#include "ShownForm.h"
#include "UserInput.h"
#include "WideText.h"

namespace kelbrin::win32_test {
namespace {

class ErrorBoxModalityTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(form_.IsForeground()) << "the window did not become the foreground window";
    SetFocus(form_->Control("Edit14"));
    PumpUntilQuiet(form_.form());
  }

  // Clicks "&Megold" on the shells page with Edit14 holding `shells`, which
  // must fail; the box it opens is answered after `whileOpen`.
  SeenBox FailingSolve(std::string_view shells, std::function<void(HWND box)> whileOpen = {}) {
    form_->Texts().SetText("Edit14", shells);
    ErrorBoxProbe probe(GetCurrentThreadId(), std::move(whileOpen));
    ClickAt(MiddleOf(form_->Control("Button4")));
    PumpUntilQuiet(form_.form());
    return probe.Seen();
  }

  // Whether a box opens while the window's messages are handled for a while;
  // one that does is answered.
  bool BoxOpensMeanwhile() {
    ErrorBoxProbe stray(GetCurrentThreadId());
    PumpUntilQuiet(form_.form());
    return stray.Seen().found;
  }

  ShownForm form_;
};

TEST_F(ErrorBoxModalityTest, WindowIsDisabledWhileTheBoxIsOpenAndActiveAgainAfterOk) {
  const HWND window = form_->Handle();
  std::atomic<bool> enabledWhileOpen = true;
  std::atomic<bool> boxActiveWhileOpen = false;
  const SeenBox box = FailingSolve("", [&](HWND open) {
    // The box's own loop may still be making it active.
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (GetForegroundWindow() != open && std::chrono::steady_clock::now() < end) Sleep(20);
    boxActiveWhileOpen = GetForegroundWindow() == open;
    enabledWhileOpen = IsWindowEnabled(window) != FALSE;
  });
  ASSERT_TRUE(box.found) << "no error box opened";
  EXPECT_FALSE(enabledWhileOpen) << "the main window took input while the box was open";
  EXPECT_TRUE(boxActiveWhileOpen) << "the box was not the active window";
  EXPECT_TRUE(IsWindowEnabled(window)) << "the main window is still disabled after OK";
  EXPECT_TRUE(PumpUntil(form_.form(), [&] { return GetForegroundWindow() == window && GetActiveWindow() == window; }))
      << "the main window is not active again after OK";
}

// While the first box is open a click on the button goes nowhere: neither a
// second box over the first nor one after it. A second click once it is
// closed gives the second box.
TEST_F(ErrorBoxModalityTest, TwoFailingSolvesGiveTwoBoxesOneAfterTheOther) {
  const HWND button = form_->Control("Button4");
  std::atomic<bool> clicked = false;
  std::atomic<int> boxesAfterTheClick = 0;
  const SeenBox first = FailingSolve("abc", [&](HWND open) {
    RECT onScreen;
    GetWindowRect(open, &onScreen);
    const POINT middle = MiddleOf(button);
    if (PtInRect(&onScreen, middle)) return;  // the click would land on the box
    ClickAt(middle);
    clicked = true;
    // The click is the box's loop's to take; a second solve would open a box
    // over this one, which is answered so that the failure is no hang.
    const auto end = std::chrono::steady_clock::now() + 500ms;
    std::vector<HWND> boxes;
    while (std::chrono::steady_clock::now() < end) {
      boxes = OpenBoxesOf(GetWindowThreadProcessId(open, nullptr));
      if (boxes.size() > 1) break;
      Sleep(20);
    }
    boxesAfterTheClick = static_cast<int>(boxes.size());
    for (const HWND other : boxes) {
      if (other != open) PostMessageW(other, WM_COMMAND, IDOK, 0);
    }
  });
  ASSERT_TRUE(first.found) << "the first failing solve opened no box";
  ASSERT_TRUE(clicked) << "the box covers the button";
  EXPECT_EQ(boxesAfterTheClick, 1) << "open boxes after a click on the button while the first was open";
  EXPECT_FALSE(BoxOpensMeanwhile()) << "the click made while the first box was open ran a solve after it";

  const SeenBox second = FailingSolve("xyz");
  ASSERT_TRUE(second.found) << "the second failing solve opened no box";
  EXPECT_EQ(Narrow(first.text), "'abc' is not a valid floating point value.");
  EXPECT_EQ(Narrow(second.text), "'xyz' is not a valid floating point value.");
}

}  // namespace
}  // namespace kelbrin::win32_test
