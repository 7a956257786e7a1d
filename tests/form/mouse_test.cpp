// The mouse rules alone, without any display: the shared table of cases, and
// what a click does on controls the table cannot reach in a real window.

#include "Mouse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "MouseCases.h"
#include "RowName.h"
#include "SimulatedWindow.h"

namespace kelbrin {
namespace {

using Action = ClickAnswer::Action;
using mouse_cases::MouseCase;

class MouseTableTest : public testing::TestWithParam<MouseCase> {};

TEST_P(MouseTableTest, AnswersAsTheWindowMust) {
  const MouseCase& c = GetParam();
  SimulatedWindow window;
  window.state = {c.focus, c.page, {}};
  for (const mouse_cases::Step& step : c.steps) {
    if (step.isKey) {
      window.Give(step.key);
    } else {
      window.Press(step.click);
    }
  }
  EXPECT_EQ(window.clicks, c.clicks);
  EXPECT_EQ(window.closed, std::ranges::find(c.clicks, "Button1") != c.clicks.end());
  EXPECT_EQ(window.state.activePage, c.pageAfter);
  EXPECT_EQ(window.state.focused, c.focusAfter);
  if (ControlNamed(c.focusAfter).kind == ControlClass::Edit) {
    EXPECT_FALSE(window.focusMovedByKeyboard) << "a click into an edit box selects nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MouseTableTest, testing::ValuesIn(mouse_cases::Cases()),
                         [](const testing::TestParamInfo<MouseCase>& info) { return RowName(info.param.name); });

struct UnavailableCase {
  const char* name;
  std::string_view unavailable;
  Click click;
  ClickAnswer answer;
};

void PrintTo(const UnavailableCase& c, std::ostream* out) { *out << c.name; }

class UnavailableTest : public testing::TestWithParam<UnavailableCase> {};

// A control the front end disables or hides takes no click; a disabled page's
// tab focuses the tab strip but leaves the page shown.
TEST_P(UnavailableTest, TakesNoClick) {
  const UnavailableCase& c = GetParam();
  const std::string_view unavailable[] = {c.unavailable};
  EXPECT_EQ(DecideClick({"Edit14", "TabSheet3", unavailable}, c.click), c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnavailableTest,
    testing::Values(UnavailableCase{"DisabledEditBox", "Edit14", {"Edit14", {}}, {}},
                    UnavailableCase{"DisabledButton", "Button4", {"Button4", {}}, {}},
                    UnavailableCase{"DisabledTabStrip", "PageControl1", {"PageControl1", "TabSheet1"}, {}},
                    UnavailableCase{"DisabledPage",
                                    "TabSheet1",
                                    {"PageControl1", "TabSheet1"},
                                    {Action::SelectTab, "PageControl1", {}}},
                    UnavailableCase{"BesideTheTabs", "", {"PageControl1", {}}, {}}),
    [](const testing::TestParamInfo<UnavailableCase>& info) { return std::string(info.param.name); });

// Controls on a hidden page cannot take a click, whatever reaches the rules.
TEST(DecideClick, NothingOnAHiddenPage) {
  EXPECT_EQ(DecideClick({"Edit14", "TabSheet3", {}}, {"Button2", {}}), ClickAnswer{});
  EXPECT_EQ(DecideClick({"Edit14", "TabSheet3", {}}, {"Edit1", {}}), ClickAnswer{});
}

}  // namespace
}  // namespace kelbrin
