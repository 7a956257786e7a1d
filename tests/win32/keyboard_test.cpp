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

namespace kelbrin::keyboard_cases {

// A failing row is named by its case, not printed as bytes.
inline void PrintTo(const KeyboardCase& c, std::ostream* out) { *out << c.name; }

}  // namespace kelbrin::keyboard_cases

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
  for (const auto& [control, text] : keyboard_cases::kStartingTexts) form->Texts().SetText(control, text);
  form->Input().ChangePage(c.page);
  SetFocus(form->Control(c.focus));
  // Focused from the program, an edit box starts with nothing selected.
  SendMessageW(form->Control(c.focus), EM_SETSEL, 0, 0);
  PumpUntilQuiet(form.form());
  ASSERT_EQ(form.FocusedControl(), c.focus);
  ClickRecorder recorder(form.form());

  for (const Key& key : c.keys) {
    Type(key);
    PumpUntilQuiet(form.form());
  }

  EXPECT_EQ(recorder.clicks(), c.clicks);
  EXPECT_EQ(form->Input().ActivePage(), c.pageAfter);
  EXPECT_EQ(form.FocusedControl(), c.focusAfter);
  if (ControlNamed(c.focusAfter).kind == ControlClass::Edit) {
    EXPECT_EQ(WholeTextSelected(form->Control(c.focusAfter)), c.selected) << "keyboard entry selects the whole text";
  }
  for (const FormControl& page : kFormControls) {
    if (page.kind != ControlClass::TabSheet) continue;
    EXPECT_EQ(IsWindowVisible(form->Control(page.name)) != FALSE, page.name == c.pageAfter)
        << page.name << ": only the active page is shown";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyboardTableTest, testing::ValuesIn(keyboard_cases::Cases()),
                         [](const testing::TestParamInfo<KeyboardCase>& info) { return RowName(info.param.name); });

}  // namespace
}  // namespace kelbrin::win32_test
