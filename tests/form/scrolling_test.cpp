// Scrolling the content: the shared tables of scroll-bar, wheel and
// scroll-into-view cases, the scroll steps, a scroll bar's requests, the
// wheel's distances and how far a focused control brings the view.

#include "Scrolling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "FormDescription.h"
#include "FormMetrics.h"
#include "RowName.h"
#include "ScrollCases.h"
#include "ScrollIntoViewCases.h"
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

constexpr Size kContent{kContentExtent.width, kContentExtent.height};

class ScrollTableTest : public testing::TestWithParam<ScrollCase> {};

// Whatever the bars' thickness within the table's promise.
TEST_P(ScrollTableTest, ShowsTheBarsOfTheLastSize) {
  const ScrollCase& c = GetParam();
  for (int thickness = 4; thickness <= 30; ++thickness) {
    ScrollBars bars;
    for (const Size& client : c.clientSizes) bars = ScrollBarsFor(client, kContent, {thickness, thickness});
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

using wheel_cases::Axis;
using wheel_cases::WheelCase;

// The view a client area of `client` leaves beside the bars the rules give it
// for the content, each `thickness` pixels thick.
Size ViewBesideBars(Size client, int thickness) {
  const ScrollBars bars = ScrollBarsFor(client, kContent, {thickness, thickness});
  return {client.width - (bars.vertical ? thickness : 0), client.height - (bars.horizontal ? thickness : 0)};
}

// The farthest the view can stand from the content's start along each axis.
Size LastView(Size visible) {
  return {std::max(0, kContent.width - visible.width), std::max(0, kContent.height - visible.height)};
}

class WheelTableTest : public testing::TestWithParam<WheelCase> {};

// The client area shows the bars the rules give it, whatever their thickness
// within the scroll table's promise, and the turns move the view through
// the rest.
TEST_P(WheelTableTest, MovesTheViewAsTheRowSays) {
  const WheelCase& c = GetParam();
  for (int thickness = 4; thickness <= 30; ++thickness) {
    const Size visible = ViewBesideBars(c.client, thickness);
    WheelView x;
    WheelView y;
    for (const wheel_cases::Turn& turn : c.turns) {
      if (turn.axis == Axis::Vertical) {
        y = TurnWheel(y, turn.units, wheel_cases::kSetting, visible.height, kContent.height);
      } else {
        x = TurnWheel(x, turn.units, wheel_cases::kSetting, visible.width, kContent.width);
      }
    }
    const Size last = LastView(visible);
    EXPECT_EQ(x.position, wheel_cases::PositionOf(c.x, last.width)) << "bars " << thickness << " pixels thick";
    EXPECT_EQ(y.position, wheel_cases::PositionOf(c.y, last.height)) << "bars " << thickness << " pixels thick";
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

struct RequestCase {
  const char* name;
  int position;
  ScrollRequest request;
  int thumb;
  int visible;
  int extent;
  int expected;
};

void PrintTo(const RequestCase& c, std::ostream* out) { *out << c.name; }

class ScrollRequestTest : public testing::TestWithParam<RequestCase> {};

TEST_P(ScrollRequestTest, MovesTheView) {
  const RequestCase& c = GetParam();
  EXPECT_EQ(ScrollRequestTarget(c.position, c.request, c.thumb, c.visible, c.extent), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ScrollRequestTest,
    testing::Values(RequestCase{"LineOnIsEightPixels", 0, ScrollRequest::LineOn, 0, 100, 529, 8},
                    RequestCase{"LineBackStopsAtTheStart", 5, ScrollRequest::LineBack, 0, 100, 529, 0},
                    RequestCase{"PageOnIsNineTenthsOfTheView", 10, ScrollRequest::PageOn, 0, 200, 529, 190},
                    RequestCase{"PageBackIsNineTenthsOfTheView", 300, ScrollRequest::PageBack, 0, 200, 529, 120},
                    RequestCase{"PageOnStopsWhereTheContentEnds", 300, ScrollRequest::PageOn, 0, 200, 529, 329},
                    RequestCase{"ThumbIsKeptWithinTheContent", 0, ScrollRequest::Thumb, 400, 200, 529, 329},
                    RequestCase{"ThumbBeforeTheStart", 50, ScrollRequest::Thumb, -5, 200, 529, 0},
                    RequestCase{"Thumb", 0, ScrollRequest::Thumb, 123, 200, 529, 123},
                    RequestCase{"End", 0, ScrollRequest::End, 0, 200, 337, 137},
                    RequestCase{"Start", 90, ScrollRequest::Start, 0, 200, 337, 0},
                    RequestCase{"ContentThatFitsDoesNotMove", 0, ScrollRequest::LineOn, 0, 600, 529, 0}),
    [](const testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

// A view 200 pixels long on 1000 of content, at 300.
int Showing(int start, int end, int position = 300) { return PositionShowing(position, 200, 1000, start, end); }

TEST(PositionShowing, ScrollsJustFarEnough) {
  EXPECT_EQ(Showing(350, 400), 300) << "already in view";
  EXPECT_EQ(Showing(300, 500), 300) << "exactly in view";
  EXPECT_EQ(Showing(100, 150), 100) << "before the view: its start at the view's start";
  EXPECT_EQ(Showing(280, 320), 280) << "partly before the view";
  EXPECT_EQ(Showing(600, 650), 450) << "after the view: its end at the view's end";
  EXPECT_EQ(Showing(480, 520), 320) << "partly after the view";
}

TEST(PositionShowing, ShowsALongerControlFromItsStart) {
  EXPECT_EQ(Showing(350, 600), 350) << "its start in view";
  EXPECT_EQ(Showing(100, 700), 100) << "covering the view";
  EXPECT_EQ(Showing(600, 900), 600) << "after the view";
  EXPECT_EQ(Showing(100, 700, 120), 100) << "wherever the view came from";
  EXPECT_EQ(Showing(100, 301), 100) << "one pixel longer than the view";
}

TEST(PositionShowing, StaysWithinTheContent) {
  EXPECT_EQ(Showing(900, 1100), 800) << "a control past the content's end";
  EXPECT_EQ(Showing(-20, 10), 0) << "a control before the content's start";
  EXPECT_EQ(Showing(850, 1000, 900), 800) << "a view past the content comes back";
  EXPECT_EQ(PositionShowing(0, 600, 529, 448, 523), 0) << "all of the content shows";
}

using scroll_into_view_cases::PositionAfter;
using scroll_into_view_cases::ScrollIntoViewCase;

// A control's edges along one axis in the content.
struct Span {
  int start = 0;
  int end = 0;
};

// Where a control lies in the content as far as the rules know it: a page
// fills its page control's display area, whose top a tab strip `tabStrip`
// high and whose left a border `border` wide decide, which only a toolkit
// measures.
Span SpanOf(std::string_view name, bool across, int tabStrip, int border) {
  const FormControl& control = ControlNamed(name);
  int start = across ? control.bounds.left : control.bounds.top;
  const int length = across ? control.bounds.width : control.bounds.height;
  for (std::string_view parent = control.parent; parent != kFormName; parent = ControlNamed(parent).parent) {
    const FormControl& container = ControlNamed(parent);
    if (container.kind == ControlClass::TabSheet) {
      start += across ? border : tabStrip + kPageTopBelowDisplayArea;
    } else {
      start += across ? container.bounds.left : container.bounds.top;
    }
  }
  return {start, start + length};
}

class ScrollIntoViewTableTest : public testing::TestWithParam<ScrollIntoViewCase> {};

// The view stands where the row puts it in a client area with the bars the
// rules give it, and each axis then moves as the rules say for the focused
// control, whatever the bars' thickness and the page control's measures.
TEST_P(ScrollIntoViewTableTest, BringsTheControlIntoView) {
  const ScrollIntoViewCase& c = GetParam();
  for (int thickness = 4; thickness <= 30; ++thickness) {
    const Size visible = ViewBesideBars(c.client, thickness);
    const Size last = LastView(visible);
    const int x = wheel_cases::PositionOf(c.x, last.width);
    const int y = wheel_cases::PositionOf(c.y, last.height);
    for (int tabStrip = 16; tabStrip <= 32; ++tabStrip) {
      for (int border = 0; border <= 4; ++border) {
        const Span across = SpanOf(c.focus, true, tabStrip, border);
        const Span down = SpanOf(c.focus, false, tabStrip, border);
        ASSERT_EQ(PositionShowing(x, visible.width, kContent.width, across.start, across.end),
                  PositionAfter(c.across, x, across.start, across.end, visible.width))
            << "across, bars " << thickness << " pixels thick, a tab strip " << tabStrip << " high, a border " << border
            << " wide";
        ASSERT_EQ(PositionShowing(y, visible.height, kContent.height, down.start, down.end),
                  PositionAfter(c.down, y, down.start, down.end, visible.height))
            << "down, bars " << thickness << " pixels thick, a tab strip " << tabStrip << " high, a border " << border
            << " wide";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollIntoViewTableTest, testing::ValuesIn(scroll_into_view_cases::Cases()),
                         [](const testing::TestParamInfo<ScrollIntoViewCase>& info) {
                           return RowName(info.param.name);
                         });

}  // namespace
}  // namespace kelbrin
