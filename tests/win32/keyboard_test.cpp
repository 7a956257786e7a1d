// The shared table of keyboard cases through the Windows window: each key is
// sent with SendInput to the foreground window and goes through the
// program's own message loop step, so the native messages, their translation
// into Keys and the carrying out of DecideKey's answers are all on trial. A
// window menu that opens is closed again, and counted.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "ClickRecorder.h"
#include "FormDescription.h"
#include "KeyMessage.h"
#include "KeyboardCases.h"
#include "RowName.h"
#include "ShownForm.h"
#include "UserInput.h"
#include "WindowMenuWatch.h"

namespace kelbrin::win32_test {
namespace {

using keyboard_cases::KeyboardCase;

bool WholeTextSelected(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const auto length = static_cast<DWORD>(GetWindowTextLengthW(edit));
  return length > 0 && start == 0 && end == length;
}

// The button drawn pressed, by name; empty for none.
std::string_view PushedButton(TForm1& form) {
  for (const FormControl& control : kFormControls) {
    if (control.kind != ControlClass::Button) continue;
    if (SendMessageW(form.Control(control.name), BM_GETSTATE, 0, 0) & BST_PUSHED) return control.name;
  }
  return {};
}

class KeyboardTableTest : public testing::TestWithParam<KeyboardCase> {};

TEST_P(KeyboardTableTest, BehavesAsTheTableSays) {
  const KeyboardCase& c = GetParam();
  ShownForm form;
  ASSERT_TRUE(form.IsForeground()) << "the window did not become the foreground window";
  ASSERT_TRUE(form.StartAt(keyboard_cases::kStartingTexts, c.page, c.focus));
  for (const keyboard_cases::MadeUnavailable& made : c.unavailable) {
    made.hidden ? ShowWindow(form->Control(made.control), SW_HIDE) : EnableWindow(form->Control(made.control), FALSE);
  }
  ClickRecorder recorder(form.form());
  WindowMenuWatch windowMenu(form.form());

  bool letGo = false;
  for (const Stroke& stroke : c.keys) {
    if (stroke.motion == Motion::Up && !letGo && c.whileHeld) {
      EXPECT_EQ(PushedButton(form.form()), c.whileHeld->pressed) << "the button drawn pressed while the key is held";
      EXPECT_EQ(recorder.clicks(), c.whileHeld->clicks) << "the clicks while the key is held";
    }
    letGo = letGo || stroke.motion == Motion::Up;
    Give(stroke);
    PumpUntilQuiet(form.form());
  }

  EXPECT_EQ(PushedButton(form.form()), "") << "no button is left pressed";
  EXPECT_EQ(windowMenu.opened(), c.windowMenu ? 1 : 0) << "the window menu";
  EXPECT_EQ(recorder.clicks(), c.clicks);
  form.ExpectShown(c.pageAfter, c.focusAfter);
  if (ControlNamed(c.focusAfter).kind == ControlClass::Edit) {
    EXPECT_EQ(WholeTextSelected(form->Control(c.focusAfter)), c.selected) << "keyboard entry selects the whole text";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyboardTableTest, testing::ValuesIn(keyboard_cases::Cases()),
                         [](const testing::TestParamInfo<KeyboardCase>& info) { return RowName(info.param.name); });

// The mark of a key the keyboard repeats: bit 30 of lParam, the key was down
// before. A held Space presses a button once; its repeats are used up.
TEST(KeyMessageTest, MarksTheKeyboardsRepeats) {
  constexpr LPARAM kWasDown = LPARAM{1} << 30;
  const auto key = [](UINT message, WPARAM wParam, LPARAM lParam) {
    return KeyOf(MSG{nullptr, message, wParam, lParam, 0, {}});
  };
  EXPECT_FALSE(key(WM_KEYDOWN, VK_SPACE, 1)->repeat);
  EXPECT_TRUE(key(WM_KEYDOWN, VK_SPACE, kWasDown | 1)->repeat);
  EXPECT_TRUE(key(WM_KEYDOWN, VK_TAB, kWasDown | 1)->repeat);
  EXPECT_TRUE(key(WM_CHAR, L' ', kWasDown | 1)->repeat);
  EXPECT_EQ(key(WM_KEYDOWN, VK_SPACE, kWasDown | 1)->character, U' ');
}

}  // namespace
}  // namespace kelbrin::win32_test
