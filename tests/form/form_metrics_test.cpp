// The sizes both windows work out: the shared table of scroll-bar cases, the
// edit box height, the text a label measures, the scroll steps, and which
// kinds of control take the focus.

#include "FormMetrics.h"

#include <gtest/gtest.h>

#include <ostream>

#include "FocusOrder.h"
#include "FormDescription.h"
#include "RowName.h"
#include "ScrollCases.h"

namespace kelbrin {

std::ostream& operator<<(std::ostream& out, const ScrollBars& bars) {
  return out << (bars.horizontal ? "horizontal" : "no horizontal") << " and "
             << (bars.vertical ? "vertical" : "no vertical");
}

namespace {

using scroll_cases::ScrollCase;

class ScrollTableTest : public testing::TestWithParam<ScrollCase> {};

// Whatever the bars' thickness within the table's promise.
TEST_P(ScrollTableTest, ShowsTheBarsOfTheLastSize) {
  const ScrollCase& c = GetParam();
  const Size content{kContentExtent.width, kContentExtent.height};
  for (int thickness = 4; thickness <= 30; ++thickness) {
    ScrollBars bars;
    for (const Size& client : c.clientSizes) bars = ScrollBarsFor(client, content, {thickness, thickness});
    EXPECT_EQ(bars, c.barsAfter) << "bars " << thickness << " pixels thick";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollTableTest, testing::ValuesIn(scroll_cases::Cases()),
                         [](const testing::TestParamInfo<ScrollCase>& info) { return RowName(info.param.name); });

// A bar is shown exactly when the room it leaves the content is short on its
// own axis: no bar without need, and none missing.
TEST(ScrollBarsFor, EveryBarIsNeededAndNoneIsMissing) {
  const Size content{529, 337};
  const Size thickness{17, 15};
  for (int width = 480; width <= 560; ++width) {
    for (int height = 290; height <= 370; ++height) {
      const ScrollBars bars = ScrollBarsFor({width, height}, content, thickness);
      const int roomWidth = width - (bars.vertical ? thickness.width : 0);
      const int roomHeight = height - (bars.horizontal ? thickness.height : 0);
      ASSERT_EQ(bars.horizontal, roomWidth < content.width) << width << " x " << height;
      ASSERT_EQ(bars.vertical, roomHeight < content.height) << width << " x " << height;
    }
  }
}

TEST(ScrollBarsFor, UsesEachBarsOwnThickness) {
  // A vertical bar 10 wide leaves 521 of 531; a horizontal one 2 high leaves 337.
  EXPECT_EQ(ScrollBarsFor({531, 339}, {529, 337}, {10, 2}), (ScrollBars{false, false}));
  EXPECT_EQ(ScrollBarsFor({531, 336}, {529, 337}, {10, 2}), (ScrollBars{true, true}));
  EXPECT_EQ(ScrollBarsFor({531, 336}, {529, 337}, {2, 10}), (ScrollBars{false, true}));
}

TEST(ScrollSteps, AreEightPixelsAndNineTenths) {
  EXPECT_EQ(kScrollLineStep, 8);
  EXPECT_EQ(ScrollPageStep(200), 180);
  EXPECT_EQ(ScrollPageStep(327), 294);
  EXPECT_EQ(ScrollPageStep(1), 1) << "a page moves the view at all";
  EXPECT_EQ(ScrollPageStep(0), 1);
}

TEST(EditBoxHeight, IsTheLinePlusEight) {
  EXPECT_EQ(EditBoxHeight(13), 21);
  EXPECT_EQ(EditBoxHeight(19), 27);
}

TEST(LabelMeasuredText, IsTheCaptionOrOneBlank) {
  EXPECT_EQ(LabelMeasuredText("Kör sugara: "), "Kör sugara: ");
  EXPECT_EQ(LabelMeasuredText("a\tb"), "a\tb");
  EXPECT_EQ(LabelMeasuredText(""), " ");
}

TEST(TakesFocus, EditBoxesButtonsTheTabStripAndThePanel) {
  for (const FormControl& control : kFormControls) {
    const bool focusable = control.kind == ControlClass::Edit || control.kind == ControlClass::Button ||
                           control.kind == ControlClass::PageControl || control.kind == ControlClass::Panel;
    EXPECT_EQ(TakesFocus(control.kind), focusable) << control.name;
    EXPECT_EQ(TakesFocusOnClick(control.kind), focusable && control.kind != ControlClass::Panel) << control.name;
  }
}

}  // namespace
}  // namespace kelbrin
