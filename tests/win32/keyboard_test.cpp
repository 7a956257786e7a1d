// The shared table of keyboard cases through the Windows window: each key is
// sent with SendInput to the foreground window and goes through the
// program's own message loop step, so the native messages, their translation
// into Keys and the carrying out of DecideKey's answers are all on trial.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ClickRecorder.h"
#include "FormDescription.h"
#include "KeyboardCases.h"
#include "RowName.h"
#include "ShownForm.h"
#include "UserInput.h"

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

class KeyboardTableTest : public testing::TestWithParam<KeyboardCase> {};

TEST_P(KeyboardTableTest, BehavesAsTheTableSays) {
  const KeyboardCase& c = GetParam();
  ShownForm form;
  ASSERT_TRUE(form.IsForeground()) << "the window did not become the foreground window";
  ASSERT_TRUE(form.StartAt(keyboard_cases::kStartingTexts, c.page, c.focus));
  ClickRecorder recorder(form.form());

  for (const Key& key : c.keys) {
    Type(key);
    PumpUntilQuiet(form.form());
  }

  EXPECT_EQ(recorder.clicks(), c.clicks);
  form.ExpectShown(c.pageAfter, c.focusAfter);
  if (ControlNamed(c.focusAfter).kind == ControlClass::Edit) {
    EXPECT_EQ(WholeTextSelected(form->Control(c.focusAfter)), c.selected) << "keyboard entry selects the whole text";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyboardTableTest, testing::ValuesIn(keyboard_cases::Cases()),
                         [](const testing::TestParamInfo<KeyboardCase>& info) { return RowName(info.param.name); });

}  // namespace
}  // namespace kelbrin::win32_test
