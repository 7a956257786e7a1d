// The shared table of mouse cases through the Windows window: each click is
// real input (SendInput) at a point of the screen, each key too, and both go
// through the program's own message loop step, so the native messages, their
// translation into Clicks and the carrying out of DecideClick's answers are all
// on trial.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <ostream>

#include "ClickRecorder.h"
#include "FocusOrder.h"
#include "MouseCases.h"
#include "RowName.h"
#include "ShownForm.h"
#include "UserInput.h"

namespace kelbrin::win32_test {
namespace {

using mouse_cases::MouseCase;
using mouse_cases::Spot;

POINT OnScreen(HWND window, POINT point) {
  ClientToScreen(window, &point);
  return point;
}

// Where a step clicks, on the screen.
POINT PointOf(TForm1& form, const Click& click) {
  if (!click.tab.empty()) {
    const HWND strip = form.Control(click.control);
    RECT tab{};
    TabCtrl_GetItemRect(strip, TabIndexOf(click.tab), &tab);
    return OnScreen(strip, {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
  }
  const HWND control = form.Control(click.control);
  RECT client;
  GetClientRect(control, &client);
  switch (mouse_cases::SpotOf(click)) {
    case Spot::NearLeft:
      return OnScreen(control, {mouse_cases::kSpotInset, client.bottom / 2});
    case Spot::InnerCorner:
      return OnScreen(control, {client.right - mouse_cases::kSpotInset, client.bottom - mouse_cases::kSpotInset});
    case Spot::Middle:
      break;
  }
  return OnScreen(control, {client.right / 2, client.bottom / 2});
}

// The edit box's selection as [start, end).
std::pair<DWORD, DWORD> SelectionOf(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

class MouseTableTest : public testing::TestWithParam<MouseCase> {};

TEST_P(MouseTableTest, BehavesAsTheTableSays) {
  const MouseCase& c = GetParam();
  ShownForm form;
  ASSERT_TRUE(form.IsForeground()) << "the window did not become the foreground window";
  ASSERT_TRUE(form.StartAt(mouse_cases::kStartingTexts, c.page, c.focus));
  ClickRecorder recorder(form.form());

  for (const mouse_cases::Step& step : c.steps) {
    if (step.isKey) {
      Give(step.key);
    } else {
      ClickAt(PointOf(form.form(), step.click));
    }
    PumpUntilQuiet(form.form());
  }

  EXPECT_EQ(recorder.clicks(), c.clicks);
  form.ExpectShown(c.pageAfter, c.focusAfter);
  if (ControlNamed(c.focusAfter).kind == ControlClass::Edit) {
    const auto [start, end] = SelectionOf(form->Control(c.focusAfter));
    EXPECT_EQ(start, end) << "nothing is selected";
    if (c.focusAfter == LastClickedEdit(c)) {
      EXPECT_EQ(start, 0u) << "the caret is where the click was";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MouseTableTest, testing::ValuesIn(mouse_cases::Cases()),
                         [](const testing::TestParamInfo<MouseCase>& info) { return RowName(info.param.name); });

}  // namespace
}  // namespace kelbrin::win32_test
