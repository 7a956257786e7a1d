// Scrolling the window's content: the shared tables of scroll-bar, wheel and
// scroll-into-view cases, the wheel's setting of a page a notch, and the
// content never stretched.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <ostream>

#include "FocusOrder.h"
#include "RowName.h"
#include "ScrollCases.h"
#include "ScrollIntoViewCases.h"
#include "Scrolling.h"
#include "ShownForm.h"
#include "UserInput.h"
#include "WheelCases.h"

namespace kelbrin::win32_test {
namespace {

// The outer size that gives the window a client area of `width` x `height`.
void SetClientSize(HWND window, int width, int height) {
  RECT rect{0, 0, width, height};
  // The adjusted rectangle starts at negative coordinates, which is why the size is taken as a
  // difference. It leaves no room for scroll bars, so once they show, the client area is smaller
  // than what was asked for.
  AdjustWindowRectEx(&rect, WS_OVERLAPPEDWINDOW, FALSE, 0);
  SetWindowPos(window, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Windows sets these style bits while a bar is shown and clears them when it is hidden, so they
// tell the current state.
bool HasScrollBar(HWND window, LONG bar) { return (GetWindowLongW(window, GWL_STYLE) & bar) != 0; }

// Where a control stands in the window's client area.
RECT InClientArea(HWND form, HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The content's size, less the designed one: what the font adds to each size.
SIZE FontShift(TForm1& form) {
  RECT content;
  GetWindowRect(form.Control(kFormName), &content);
  return {content.right - content.left - kContentExtent.width, content.bottom - content.top - kContentExtent.height};
}

// The outer size is set for each client size, so the bars are the window's
// own answer to that size; a content the font scaled shifts every size alike.
class ScrollTableTest : public testing::TestWithParam<scroll_cases::ScrollCase> {};

TEST_P(ScrollTableTest, ShowsTheBarsOfTheLastSize) {
  const scroll_cases::ScrollCase& c = GetParam();
  ShownForm form;
  ASSERT_TRUE(form.IsForeground()) << "the window did not become the foreground window";
  const HWND window = form->Handle();
  const SIZE shift = FontShift(form.form());
  for (const Size& size : c.clientSizes) {
    SetClientSize(window, size.width + shift.cx, size.height + shift.cy);
    PumpUntilQuiet(form.form());
  }
  EXPECT_EQ(HasScrollBar(window, WS_HSCROLL), c.barsAfter.horizontal) << "the horizontal bar";
  EXPECT_EQ(HasScrollBar(window, WS_VSCROLL), c.barsAfter.vertical) << "the vertical bar";
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollTableTest, testing::ValuesIn(scroll_cases::Cases()),
                         [](const auto& info) { return RowName(info.param.name); });

// The user's settings for the wheel while a test runs, for this session only,
// and the ones before given back after it: lines a notch for the wheel,
// characters a notch for the tilt.
class WheelSettings {
 public:
  WheelSettings(UINT lines, UINT chars) {
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines_, 0);
    SystemParametersInfoW(SPI_GETWHEELSCROLLCHARS, 0, &chars_, 0);
    Set(lines, chars);
  }
  ~WheelSettings() { Set(lines_, chars_); }
  WheelSettings(const WheelSettings&) = delete;
  WheelSettings& operator=(const WheelSettings&) = delete;

 private:
  static void Set(UINT lines, UINT chars) {
    SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0);
    SystemParametersInfoW(SPI_SETWHEELSCROLLCHARS, chars, nullptr, 0);
  }

  UINT lines_ = 3;
  UINT chars_ = 3;
};

// Where the view stands: how far the content lies above and left of the client area.
POINT ViewOf(TForm1& form) {
  const RECT content = InClientArea(form.Handle(), form.Control(kFormName));
  return {-content.left, -content.top};
}

// The middle of a control on the screen; of the tab strip, of the shown page's tab.
POINT PointerOver(TForm1& form, std::string_view control) {
  const HWND window = form.Control(control);
  RECT rect;
  if (control == "PageControl1") {
    TabCtrl_GetItemRect(window, TabIndexOf(form.Input().ActivePage()), &rect);
  } else {
    GetClientRect(window, &rect);
  }
  POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  ClientToScreen(window, &middle);
  return middle;
}

// How far the view can go along each axis of a client area of `client`.
POINT LastView(TForm1& form, const RECT& client) {
  const SIZE shift = FontShift(form);
  return {std::max(0L, kContentExtent.width + shift.cx - client.right),
          std::max(0L, kContentExtent.height + shift.cy - client.bottom)};
}

// The turns reach the window under the pointer, which hands them on to the
// main window, whatever control has the focus.
class WheelTableTest : public testing::TestWithParam<wheel_cases::WheelCase> {};

TEST_P(WheelTableTest, MovesTheViewAsTheRowSays) {
  const wheel_cases::WheelCase& c = GetParam();
  ShownForm form;
  ASSERT_TRUE(form.IsForeground()) << "the window did not become the foreground window";
  const WheelSettings settings(wheel_cases::kSetting.linesPerNotch, wheel_cases::kSetting.linesPerNotch);
  const SIZE shift = FontShift(form.form());
  SetClientSize(form->Handle(), c.client.width + shift.cx, c.client.height + shift.cy);
  SetFocus(form->Control(c.focus));
  PumpUntilQuiet(form.form());
  const POINT pointer = PointerOver(form.form(), c.pointer);
  for (const wheel_cases::Turn& turn : c.turns) {
    TurnWheelAt(pointer, turn.axis == wheel_cases::Axis::Horizontal, turn.units);
    PumpUntilQuiet(form.form());
  }
  RECT client;
  GetClientRect(form->Handle(), &client);
  const POINT view = ViewOf(form.form());
  const POINT last = LastView(form.form(), client);
  EXPECT_EQ(view.x, wheel_cases::PositionOf(c.x, last.x)) << "across";
  EXPECT_EQ(view.y, wheel_cases::PositionOf(c.y, last.y)) << "down";
  form.ExpectShown(kForm1.activePage, c.focus);
}

INSTANTIATE_TEST_SUITE_P(Cases, WheelTableTest, testing::ValuesIn(wheel_cases::Cases()),
                         [](const auto& info) { return RowName(info.param.name); });

// The view put where each bar's thumb is dropped there puts it.
void DropThumbsAt(TForm1& form, POINT view) {
  SetScrollPos(form.Handle(), SB_HORZ, view.x, FALSE);
  SendMessageW(form.Handle(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, view.x), 0);
  SetScrollPos(form.Handle(), SB_VERT, view.y, FALSE);
  SendMessageW(form.Handle(), WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, view.y), 0);
}

// The row's client size, shifted as in the scroll table, the focus taken
// away, the view put where the row says; then the row's control focused, and
// where the view stands by that control's place in the content.
class ScrollIntoViewTableTest : public testing::TestWithParam<scroll_into_view_cases::ScrollIntoViewCase> {};

TEST_P(ScrollIntoViewTableTest, BringsTheControlIntoView) {
  const scroll_into_view_cases::ScrollIntoViewCase& c = GetParam();
  ShownForm form;
  ASSERT_TRUE(form.IsForeground()) << "the window did not become the foreground window";
  const SIZE shift = FontShift(form.form());
  SetClientSize(form->Handle(), c.client.width + shift.cx, c.client.height + shift.cy);
  SetFocus(nullptr);
  PumpUntilQuiet(form.form());
  RECT client;
  GetClientRect(form->Handle(), &client);
  const POINT last = LastView(form.form(), client);
  const POINT before{wheel_cases::PositionOf(c.x, last.x), wheel_cases::PositionOf(c.y, last.y)};
  DropThumbsAt(form.form(), before);
  PumpUntilQuiet(form.form());
  ASSERT_EQ(ViewOf(form.form()).x, before.x) << "the view before, across";
  ASSERT_EQ(ViewOf(form.form()).y, before.y) << "the view before, down";
  SetFocus(form->Control(c.focus));
  PumpUntilQuiet(form.form());
  ASSERT_EQ(form.FocusedControl(), c.focus);
  RECT place;
  GetWindowRect(form->Control(c.focus), &place);
  MapWindowPoints(nullptr, form->Control(kFormName), reinterpret_cast<POINT*>(&place), 2);
  const POINT view = ViewOf(form.form());
  using scroll_into_view_cases::PositionAfter;
  EXPECT_EQ(view.x, PositionAfter(c.across, before.x, place.left, place.right, client.right)) << "across";
  EXPECT_EQ(view.y, PositionAfter(c.down, before.y, place.top, place.bottom, client.bottom)) << "down";
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollIntoViewTableTest, testing::ValuesIn(scroll_into_view_cases::Cases()),
                         [](const auto& info) { return RowName(info.param.name); });

// Windows's setting of a page a notch: a notch moves the view as far as a
// page request, part of a notch its share.
TEST(WheelPageSettingTest, NotchIsAPage) {
  ShownForm form;
  ASSERT_TRUE(form.IsForeground()) << "the window did not become the foreground window";
  const WheelSettings settings(WHEEL_PAGESCROLL, 3);
  const SIZE shift = FontShift(form.form());
  SetClientSize(form->Handle(), 600 + shift.cx, 100 + shift.cy);  // a vertical bar only, and a page of 90
  PumpUntilQuiet(form.form());
  RECT client;
  GetClientRect(form->Handle(), &client);
  const int page = ScrollPageStep(client.bottom);
  // On the page beside its controls, in the top of the view.
  POINT pointer{400, 40};
  ClientToScreen(form->Control(wheel_cases::kPage), &pointer);
  TurnWheelAt(pointer, false, kWheelNotch);
  PumpUntilQuiet(form.form());
  EXPECT_EQ(ViewOf(form.form()).y, page) << "a notch down";
  TurnWheelAt(pointer, false, -kWheelNotch / 2);
  PumpUntilQuiet(form.form());
  EXPECT_EQ(ViewOf(form.form()).y, page - page / 2) << "then half a notch up";
}

TEST(WindowScrollTest, ScrollBarsWhileTheClientAreaIsSmallerThanTheContent) {
  ShownForm form;
  ASSERT_TRUE(form.IsForeground()) << "the window did not become the foreground window";
  const HWND window = form->Handle();
  const HWND pages = form->Control("PageControl1");
  const RECT atStart = InClientArea(window, pages);

  SetClientSize(window, 300, 200);
  EXPECT_TRUE(HasScrollBar(window, WS_HSCROLL));
  EXPECT_TRUE(HasScrollBar(window, WS_VSCROLL));
  SendMessageW(window, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(InClientArea(window, pages).top, -8) << "one line is 8 pixels";
  SendMessageW(window, WM_VSCROLL, SB_ENDSCROLL, 0);
  EXPECT_EQ(InClientArea(window, pages).top, -8) << "the end of a scroll moves nothing";

  SetClientSize(window, 800, 600);
  EXPECT_FALSE(HasScrollBar(window, WS_HSCROLL));
  EXPECT_FALSE(HasScrollBar(window, WS_VSCROLL));
  const RECT unmoved = InClientArea(window, pages);
  EXPECT_EQ(unmoved.left, 0) << "enlarged, the content is back at its place";
  EXPECT_EQ(unmoved.top, 0);
  EXPECT_EQ(unmoved.right - unmoved.left, atStart.right - atStart.left) << "and is not stretched";
  EXPECT_EQ(unmoved.bottom - unmoved.top, atStart.bottom - atStart.top);
}

}  // namespace
}  // namespace kelbrin::win32_test
