// The focus beyond the shared tables: the focused button drawn as the default,
// an Alt combination that leaves no window menu open behind it, and the focus
// given back when the window is activated again.

#include <gtest/gtest.h>

#include <windows.h>

#include <string_view>
#include <vector>

#include "FormDescription.h"
#include "ShownForm.h"
#include "UserInput.h"

namespace kelbrin::win32_test {
namespace {

// The button type is a number in the low style bits, not a set of flags, so it is masked out and
// compared whole.
bool IsDrawnAsDefaultButton(HWND button) {
  return (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

class FocusTest : public testing::Test {
 protected:
  // Keys sent with SendInput go to whichever window is in the foreground. A fatal failure here
  // skips the test body, so they are not typed into another program.
  void SetUp() override { ASSERT_TRUE(form_.IsForeground()) << "the window did not become the foreground window"; }

  // Which buttons are drawn as the default, by name.
  std::vector<std::string_view> DefaultButtons() {
    std::vector<std::string_view> buttons;
    for (const FormControl& control : kFormControls) {
      if (control.kind == ControlClass::Button && IsDrawnAsDefaultButton(form_->Control(control.name))) {
        buttons.push_back(control.name);
      }
    }
    return buttons;
  }

  // Waits until the window is quiet, because SendInput returns before the key has been handled.
  void Press(KeyCode code, Modifiers modifiers = {}) {
    Type({code, 0, modifiers});
    PumpUntilQuiet(form_.form());
  }

  // GoogleTest builds a new fixture for each test, so each one starts with a newly created window.
  ShownForm form_;
};

TEST_F(FocusTest, StartsOnTheTabStripWithTheShellsPageShown) {
  EXPECT_EQ(form_.FocusedControl(), "PageControl1");
  EXPECT_EQ(form_->Input().ActivePage(), kForm1.activePage);
}

// Four Tab presses make the full round: from the tab strip, two to Button4, one to Button1 and one
// back to the strip. The default look has to follow the focus and vanish when no button has it.
TEST_F(FocusTest, OnlyTheFocusedButtonIsDrawnAsTheDefault) {
  form_->Texts().SetText("Edit14", "10");
  EXPECT_TRUE(DefaultButtons().empty()) << "the tab strip has the focus";
  Press(KeyCode::Tab);
  Press(KeyCode::Tab);
  ASSERT_EQ(form_.FocusedControl(), "Button4");
  EXPECT_EQ(DefaultButtons(), std::vector<std::string_view>{"Button4"});
  Press(KeyCode::Tab);
  ASSERT_EQ(form_.FocusedControl(), "Button1");
  EXPECT_EQ(DefaultButtons(), std::vector<std::string_view>{"Button1"});
  Press(KeyCode::Tab);
  EXPECT_TRUE(DefaultButtons().empty()) << "back on the tab strip";
}

// Released after a combination the window used, Alt alone must not open the
// window menu, which would take the next keys.
TEST_F(FocusTest, AltCombinationLeavesTheNextKeysToTheWindow) {
  SetFocus(form_->Control("Button4"));
  Press(KeyCode::Right, {.alt = true});
  ASSERT_EQ(form_.FocusedControl(), "Edit14");
  // Had the release of Alt opened the window menu, the menu would take this 7 and Edit14 would not
  // receive it.
  Type({KeyCode::Character, U'7', {}});
  PumpUntilQuiet(form_.form());
  EXPECT_EQ(form_->Texts().Text("Edit14"), "7");
}

TEST_F(FocusTest, ComesBackToTheLastControlWhenTheWindowIsActivatedAgain) {
  SetFocus(form_->Control("Button4"));
  // A second top-level window on this same thread takes the activation away; PumpUntil handles its
  // messages along with the form's.
  const HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                     nullptr, GetModuleHandleW(nullptr), nullptr);
  SetForegroundWindow(other);
  ASSERT_TRUE(PumpUntil(form_.form(), [&] { return GetForegroundWindow() == other; }))
      << "the other window came to the front";
  // Only the main window is activated here, with no SetFocus call, so the return to Button4 has to
  // come from the window itself.
  SetForegroundWindow(form_->Handle());
  EXPECT_TRUE(PumpUntil(form_.form(), [&] { return form_.FocusedControl() == "Button4"; }))
      << "the focus is on '" << form_.FocusedControl() << "'";
  DestroyWindow(other);
}

}  // namespace
}  // namespace kelbrin::win32_test
