// The keyboard functions alone, without any display: the shared table of
// cases, the Tab cycles and the page-change rule.

#include "Keyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FormDescription.h"
#include "KeyboardCases.h"
#include "RowName.h"
#include "SimulatedWindow.h"

namespace kelbrin {
namespace {

using keyboard_cases::KeyboardCase;

// A starting text listed in the shared table wins over the one in the form's description, even
// when it is empty: the first entry for the box decides, and the description counts only for a box
// the table leaves out.
bool StartsWithText(std::string_view edit) {
  for (const auto& [control, text] : keyboard_cases::kStartingTexts)
    if (control == edit) return !text.empty();
  return !ControlNamed(edit).text.empty();
}
using Action = KeyAnswer::Action;

class KeyboardTableTest : public testing::TestWithParam<KeyboardCase> {};

// A key going up is never decided: the toolkit's own keys are those the
// rules pass on as they go down.
void ExpectPassedOn(const FormState& state, const std::vector<Stroke>& keys) {
  // The state stays the same from stroke to stroke, so each key going down is judged against the
  // row's starting focus and page, not against what the keys before it would have changed.
  for (const Stroke& stroke : keys) {
    if (stroke.motion == Motion::Up) continue;
    EXPECT_EQ(DecideKey(state, stroke.key).action, Action::PassToControl) << "the toolkit's own key";
  }
}

TEST_P(KeyboardTableTest, AnswersAsTheWindowMust) {
  const KeyboardCase& c = GetParam();
  SimulatedWindow window;
  const auto statusOf = [&c](const FormControl& control) {
    for (const keyboard_cases::MadeUnavailable& made : c.unavailable) {
      // One flag gives one of two states: a control made unavailable is hidden or, when that flag
      // is false, disabled, but not both.
      if (made.control == control.name) return ControlStatus{.hidden = made.hidden, .disabled = !made.hidden};
    }
    return ControlStatus{};
  };
  std::vector<std::string_view> unavailable;
  window.state = StateOf(c.focus, c.page, statusOf, unavailable);
  // A row left to the toolkit ends here. Its keys are only decided, not given to the simulated
  // window, so the row's clicks, page and focus afterwards are not compared.
  if (c.byToolkit) return ExpectPassedOn(window.state, c.keys);
  bool letGo = false;
  for (const Stroke& stroke : c.keys) {
    // This looks at the window once, just before the first key goes up, when the strokes before it
    // have all been given. For a key going down and then up, that is between the two. A row
    // without a key going up skips the check, and letGo keeps a second release from repeating it.
    if (stroke.motion == Motion::Up && !letGo && c.whileHeld) {
      EXPECT_EQ(window.pressed, c.whileHeld->pressed) << "the button drawn pressed while the key is held";
      EXPECT_EQ(window.clicks, c.whileHeld->clicks) << "the clicks while the key is held";
    }
    letGo = letGo || stroke.motion == Motion::Up;
    window.Give(stroke);
  }
  EXPECT_TRUE(window.pressed.empty()) << "no button is left pressed";
  EXPECT_EQ(window.windowMenu, c.windowMenu);
  EXPECT_EQ(window.clicks, c.clicks);
  EXPECT_EQ(window.closed, std::ranges::find(c.clicks, "Button1") != c.clicks.end());
  EXPECT_EQ(window.state.activePage, c.pageAfter);
  EXPECT_EQ(window.state.focused, c.focusAfter);
  if (ControlNamed(c.focusAfter).kind == ControlClass::Edit) {
    // Keyboard entry alone is not enough: an edit box that starts empty has no text to select, so
    // its row must say false even when the keyboard moved the focus there.
    EXPECT_EQ(window.focusMovedByKeyboard && StartsWithText(c.focusAfter), c.selected)
        << "keyboard entry selects the edit box's text";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyboardTableTest, testing::ValuesIn(keyboard_cases::Cases()),
                         [](const testing::TestParamInfo<KeyboardCase>& info) { return RowName(info.param.name); });

struct TabCycle {
  std::string_view page;
  std::vector<std::string_view> cycle;  // from the tab strip back to just before it
};

class TabCycleTest : public testing::TestWithParam<TabCycle> {};

// Tab runs the page's cycle and wraps; Shift+Tab runs it backwards.
TEST_P(TabCycleTest, RunsBothWays) {
  const TabCycle& c = GetParam();
  for (bool forward : {true, false}) {
    FormState state{c.cycle.front(), c.page, {}};
    std::vector<std::string_view> visited;
    // As many steps as the cycle has stops, so the last one must land on the tab strip again and
    // prove the wrap.
    for (size_t i = 0; i < c.cycle.size(); ++i) {
      const KeyAnswer answer = DecideKey(state, {KeyCode::Tab, 0, {.shift = !forward}});
      // Stops the test at a wrong action, since the next step starts from this answer's control.
      ASSERT_EQ(answer.action, Action::MoveFocus);
      state.focused = answer.control;
      visited.push_back(state.focused);
    }
    // The starting stop is reached last in both directions, so it is added after the reversal. For
    // TabSheet3, Tab gives Edit14, Button4, Button1, PageControl1, and Shift+Tab gives Button1,
    // Button4, Edit14, PageControl1.
    std::vector<std::string_view> expected(c.cycle.begin() + 1, c.cycle.end());
    if (!forward) std::ranges::reverse(expected);
    expected.push_back(c.cycle.front());
    EXPECT_EQ(visited, expected) << (forward ? "Tab" : "Shift+Tab");
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, TabCycleTest,
                         testing::Values(TabCycle{"TabSheet1",
                                                  {"PageControl1", "Edit1", "Edit2", "Edit3", "Button2", "Button1"}},
                                         TabCycle{"TabSheet2",
                                                  {"PageControl1", "Edit5", "Edit6", "Edit7", "Edit8", "Edit10",
                                                   "Edit13", "Button3", "Button1"}},
                                         TabCycle{"TabSheet3", {"PageControl1", "Edit14", "Button4", "Button1"}}));

TEST(FirstFocus, IsTheTabStripWithTheStartingPage) {
  // Nothing is focused yet and nothing is unavailable; the page comes from the form's description.
  EXPECT_EQ(FirstFocus({{}, kForm1.activePage, {}}), "PageControl1");
}

struct PageChange {
  const char* name;
  std::string_view focused;
  std::string_view from;
  std::string_view to;
  std::string_view focusAfter;  // empty: the focus stays
};

class PageChangeTest : public testing::TestWithParam<PageChange> {};

TEST_P(PageChangeTest, MovesTheFocusOnlyOffTheOldPage) {
  const PageChange& c = GetParam();
  // The state still names the old page, because the rule is asked for a change to come. An empty
  // answer means that the focus stays.
  EXPECT_EQ(FocusAfterPageChange({c.focused, c.from, {}}, c.to), c.focusAfter);
}

// The first three rows start on the page being left and end at the new page's first stop after the
// tab strip: Edit2 gives way to Edit5 on TabSheet2. Edit16 can hold the focus although TabSheet3's
// Tab cycle does not include it. In the other rows no control of the old page has the focus, so
// nothing moves.
INSTANTIATE_TEST_SUITE_P(Cases, PageChangeTest,
                         testing::Values(PageChange{"from an input box", "Edit2", "TabSheet1", "TabSheet2", "Edit5"},
                                         PageChange{"from a result box", "Edit16", "TabSheet3", "TabSheet1", "Edit1"},
                                         PageChange{"from a page's button", "Button3", "TabSheet2", "TabSheet3",
                                                    "Edit14"},
                                         PageChange{"from the tab strip", "PageControl1", "TabSheet1", "TabSheet3", ""},
                                         PageChange{"from Button1", "Button1", "TabSheet2", "TabSheet1", ""},
                                         PageChange{"from Panel1", "Panel1", "TabSheet3", "TabSheet2", ""},
                                         PageChange{"with nothing focused", "", "TabSheet3", "TabSheet2", ""}),
                         [](const testing::TestParamInfo<PageChange>& info) {
                           // googletest accepts no spaces or apostrophes in a test's name, so
                           // "from a page's button" becomes "from_a_pages_button".
                           std::string name = info.param.name;
                           std::ranges::replace(name, ' ', '_');
                           std::erase(name, '\'');
                           return name;
                         });

// A control that is disabled or hidden takes neither the focus nor its
// accelerator: the state's unavailable list is the front end's word for it.
TEST(Unavailable, ControlsAreSkipped) {
  const std::string_view disabled[] = {"Edit14", "Button1"};
  const FormState state{"PageControl1", "TabSheet3", disabled};
  // With both in place, Tab from the strip would stop at Edit14; disabled, it is passed over for
  // Button4, the next in the cycle.
  EXPECT_EQ(DecideKey(state, {KeyCode::Tab, 0, {}}), (KeyAnswer{Action::MoveFocus, "Button4"}));
  EXPECT_EQ(DecideKey(state, {KeyCode::Character, U'k', {.alt = true}}), (KeyAnswer{Action::Nothing, {}}));
  // Here the page is listed, not the tab strip, and that alone is enough for Alt+S to do nothing.
  const std::string_view pageDisabled[] = {"TabSheet1"};
  EXPECT_EQ(DecideKey({"Edit14", "TabSheet3", pageDisabled}, {KeyCode::Character, U's', {.alt = true}}).action,
            Action::Nothing);
}

// Only the key going down presses a button; Alt+Space is the window menu's
// wherever the focus is, and Ctrl+Space the control's.
TEST(Space, PressesTheFocusedButtonAsItGoesDown) {
  const FormState onButton{"Button4", "TabSheet3", {}};
  EXPECT_EQ(DecideKey(onButton, {KeyCode::Character, U' ', {}}), (KeyAnswer{Action::PressButton, "Button4"}));
  EXPECT_EQ(DecideKey(onButton, {KeyCode::Character, U' ', {.shift = true}}),
            (KeyAnswer{Action::PressButton, "Button4"}));
  // The last value marks a key repeating while held: the button was pressed by the first stroke
  // and must not be pressed again.
  EXPECT_EQ(DecideKey(onButton, {KeyCode::Character, U' ', {}, true}).action, Action::Nothing) << "a repeat";
  EXPECT_EQ(DecideKey(onButton, {KeyCode::Character, U' ', {.alt = true}}).action, Action::WindowMenu);
  EXPECT_EQ(DecideKey({"Panel1", "TabSheet3", {}}, {KeyCode::Character, U' ', {.alt = true}}).action,
            Action::WindowMenu);
  // With both modifiers down Ctrl decides, so the window menu stays closed.
  EXPECT_EQ(DecideKey(onButton, {KeyCode::Character, U' ', {.ctrl = true, .alt = true}}).action, Action::PassToControl);
  EXPECT_EQ(DecideKey({"Edit14", "TabSheet3", {}}, {KeyCode::Character, U' ', {}, true}).action, Action::PassToControl)
      << "a repeat types on in an edit box";
  EXPECT_EQ(DecideKey(onButton, {KeyCode::Tab, 0, {}, true}), (KeyAnswer{Action::MoveFocus, "Button1"}))
      << "other keys repeat as they are";
}

TEST(DrawnAsDefault, OnlyTheFocusedButton) {
  const FormState state{"Button4", "TabSheet3", {}};
  EXPECT_TRUE(IsDrawnAsDefault(state, "Button4"));
  EXPECT_FALSE(IsDrawnAsDefault(state, "Button1"));
  // The look follows the focus: once an edit box on the same page has it, Button4 loses the
  // default frame.
  EXPECT_FALSE(IsDrawnAsDefault({"Edit14", "TabSheet3", {}}, "Button4"));
}

}  // namespace
}  // namespace kelbrin
