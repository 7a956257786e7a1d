// The sizes both windows work out: the shared tables of scroll-bar and wheel
// cases, the edit box height, the text a label measures, the scroll steps, the
// wheel's distances, and which kinds of control take the focus.

#include "FormMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "FocusOrder.h"
#include "FormDescription.h"
#include "RowName.h"
#include "ScrollCases.h"
#include "WheelCases.h"

namespace kelbrin {

std::ostream& operator<<(std::ostream& out, const ScrollBars& bars) {
  return out << (bars.horizontal ? "horizontal" : "no horizontal") << " and "
             << (bars.vertical ? "vertical" : "no vertical");
}

std::ostream& operator<<(std::ostream& out, const WheelView& view) {
  return out << "at " << view.position << " with " << view.remainder << "/120 of a pixel over";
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

using wheel_cases::Along;
using wheel_cases::Axis;
using wheel_cases::WheelCase;

int PositionOf(Along along, int extent, int visible) {
  return along.fromEnd ? std::max(0, extent - visible) - along.pixels : along.pixels;
}

class WheelTableTest : public testing::TestWithParam<WheelCase> {};

// The client area shows the bars the rules give it, whatever their thickness
// within the scroll table's promise, and the turns move the view through
// the rest.
TEST_P(WheelTableTest, MovesTheViewAsTheRowSays) {
  const WheelCase& c = GetParam();
  const Size content{kContentExtent.width, kContentExtent.height};
  for (int thickness = 4; thickness <= 30; ++thickness) {
    const ScrollBars bars = ScrollBarsFor(c.client, content, {thickness, thickness});
    const Size visible{c.client.width - (bars.vertical ? thickness : 0),
                       c.client.height - (bars.horizontal ? thickness : 0)};
    WheelView x;
    WheelView y;
    for (const wheel_cases::Turn& turn : c.turns) {
      if (turn.axis == Axis::Vertical) {
        y = TurnWheel(y, turn.units, wheel_cases::kSetting, visible.height, content.height);
      } else {
        x = TurnWheel(x, turn.units, wheel_cases::kSetting, visible.width, content.width);
      }
    }
    EXPECT_EQ(x.position, PositionOf(c.x, content.width, visible.width)) << "bars " << thickness << " pixels thick";
    EXPECT_EQ(y.position, PositionOf(c.y, content.height, visible.height)) << "bars " << thickness << " pixels thick";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WheelTableTest, testing::ValuesIn(wheel_cases::Cases()),
                         [](const testing::TestParamInfo<WheelCase>& info) { return RowName(info.param.name); });

// A view 200 pixels long on 1000 of content, halfway down.
constexpr int kVisible = 200;
constexpr int kExtent = 1000;
constexpr WheelView kHalfway{400, 0};

WheelView Turned(int turn, WheelSetting setting, WheelView view = kHalfway) {
  return TurnWheel(view, turn, setting, kVisible, kExtent);
}

TEST(TurnWheel, NotchIsTheSettingsLinesOrAPage) {
  EXPECT_EQ(Turned(120, {3}), (WheelView{424, 0}));
  EXPECT_EQ(Turned(-120, {3}), (WheelView{376, 0}));
  EXPECT_EQ(Turned(120, {1}), (WheelView{408, 0}));
  EXPECT_EQ(Turned(120, {0}), kHalfway) << "a setting of no lines scrolls nothing";
  EXPECT_EQ(Turned(120, {0, true}), (WheelView{580, 0})) << "a page is nine tenths of the view";
  EXPECT_EQ(Turned(-60, {0, true}), (WheelView{310, 0})) << "half a notch, half a page";
}

TEST(TurnWheel, PartsOfANotchAddUp) {
  // A tenth of a notch of three lines is 2.4 pixels: 2, then 2.8 of which 2.
  const WheelView once = Turned(12, {3});
  EXPECT_EQ(once, (WheelView{402, 48}));
  EXPECT_EQ(Turned(12, {3}, once), (WheelView{404, 96}));
  EXPECT_EQ(Turned(-12, {3}), (WheelView{398, -48})) << "towards the start alike";
  EXPECT_EQ(Turned(1, {3}), (WheelView{400, 24})) << "a unit is a fifth of a pixel";
}

TEST(TurnWheel, TurnBackStartsAfresh) {
  EXPECT_EQ(Turned(-12, {3}, {402, 96}), (WheelView{400, -48})) << "the 96 left over from going down is dropped";
  EXPECT_EQ(Turned(12, {3}, {402, -96}), (WheelView{404, 48}));
}

TEST(TurnWheel, StaysWithinTheContent) {
  const int last = kExtent - kVisible;
  EXPECT_EQ(Turned(120, {3}, {last - 10, 0}), (WheelView{last, 0}));
  EXPECT_EQ(Turned(-120, {3}, {10, 0}), (WheelView{0, 0}));
  EXPECT_EQ(Turned(12, {3}, {last, 96}), (WheelView{last, 0})) << "a turn towards the end the view is at keeps nothing";
  EXPECT_EQ(Turned(-1, {3}, {0, -96}), (WheelView{0, 0}));
  EXPECT_EQ(TurnWheel({0, 0}, 120, {3}, 300, 300), (WheelView{0, 0})) << "all of the content shows";
  EXPECT_EQ(TurnWheel({50, 0}, 120, {3}, 300, 300), (WheelView{0, 0})) << "a view past the content comes back";
}

TEST(TurnWheel, MovesAPageAtMostATurn) {
  EXPECT_EQ(Turned(1200, {3}), (WheelView{580, 0})) << "ten notches of 24 pixels, held to a page";
  EXPECT_EQ(Turned(-1200, {3}), (WheelView{220, 0}));
  EXPECT_EQ(Turned(240, {0, true}), (WheelView{580, 0}));
  EXPECT_EQ(Turned(32767, {2147483647}).position, 580) << "any setting, any turn";
  EXPECT_EQ(Turned(-2147483647, {2147483647}).position, 220);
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
