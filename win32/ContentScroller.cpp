#include "ContentScroller.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "Scrolling.h"

namespace kelbrin {
namespace {

// The rules' request for a scroll bar's: none for SB_ENDSCROLL, which only
// ends a drag or a held arrow.
std::optional<ScrollRequest> RequestOf(int request) {
  switch (request) {
    case SB_LINEUP:
      return ScrollRequest::LineBack;
    case SB_LINEDOWN:
      return ScrollRequest::LineOn;
    case SB_PAGEUP:
      return ScrollRequest::PageBack;
    case SB_PAGEDOWN:
      return ScrollRequest::PageOn;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      return ScrollRequest::Thumb;
    case SB_TOP:
      return ScrollRequest::Start;
    case SB_BOTTOM:
      return ScrollRequest::End;
    default:
      return std::nullopt;
  }
}

// The user's setting for the wheel along one axis: lines a notch for the
// wheel, characters a notch for the tilt, and for the wheel only a page.
WheelSetting WheelSettingOf(int bar) {
  UINT lines = 3;
  SystemParametersInfoW(bar == SB_VERT ? SPI_GETWHEELSCROLLLINES : SPI_GETWHEELSCROLLCHARS, 0, &lines, 0);
  if (bar == SB_VERT && lines == WHEEL_PAGESCROLL) return {0, true};
  return {static_cast<int>(std::min<UINT>(lines, std::numeric_limits<int>::max())), false};
}

}  // namespace

SIZE ContentScroller::Visible() const {
  RECT client;
  GetClientRect(form_, &client);
  return {client.right, client.bottom};
}

// The client area as it would be without the bars it shows now: the bars are
// decided from that, never from the area they leave, so they are the same at
// one size however the window came to it.
SIZE ContentScroller::ClientWithoutBars() const {
  SIZE client = Visible();
  const LONG style = GetWindowLongW(form_, GWL_STYLE);
  if (style & WS_VSCROLL) client.cx += GetSystemMetrics(SM_CXVSCROLL);
  if (style & WS_HSCROLL) client.cy += GetSystemMetrics(SM_CYHSCROLL);
  return client;
}

void ContentScroller::Fit() {
  if (fitting_) return;
  fitting_ = true;
  const SIZE client = ClientWithoutBars();
  const ScrollBars bars = ScrollBarsFor({client.cx, client.cy}, {extent_.cx, extent_.cy},
                                        {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)});
  ShowScrollBar(form_, SB_HORZ, bars.horizontal);
  ShowScrollBar(form_, SB_VERT, bars.vertical);
  const SIZE visible = Visible();
  if (bars.horizontal) SetBarRange(SB_HORZ, extent_.cx, visible.cx);
  if (bars.vertical) SetBarRange(SB_VERT, extent_.cy, visible.cy);
  fitting_ = false;
  // A larger client area may show what lay beyond the content's end.
  MoveTo(position_);
}

// A shown bar spans the content with a page as large as the visible part; the
// rules show one only where that part is smaller, so the system's own hiding
// of a bar whose page covers its range never comes into play.
void ContentScroller::SetBarRange(int bar, LONG extent, LONG visible) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  info.nMax = static_cast<int>(extent) - 1;
  info.nPage = static_cast<UINT>(visible);
  SetScrollInfo(form_, bar, &info, TRUE);
}

void ContentScroller::Scroll(int bar, int request) {
  const std::optional<ScrollRequest> rulesRequest = RequestOf(request);
  if (!rulesRequest) return;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_TRACKPOS;
  GetScrollInfo(form_, bar, &info);
  const SIZE visible = Visible();
  POINT position = position_;
  if (bar == SB_HORZ) {
    position.x = ScrollRequestTarget(position.x, *rulesRequest, info.nTrackPos, visible.cx, extent_.cx);
  } else {
    position.y = ScrollRequestTarget(position.y, *rulesRequest, info.nTrackPos, visible.cy, extent_.cy);
  }
  MoveTo(position);
}

void ContentScroller::Wheel(int bar, int delta) {
  const SIZE visible = Visible();
  const bool vertical = bar == SB_VERT;
  LONG& remainder = vertical ? wheelRemainder_.y : wheelRemainder_.x;
  const WheelView view = TurnWheel(
      {static_cast<int>(vertical ? position_.y : position_.x), static_cast<int>(remainder)}, vertical ? -delta : delta,
      WheelSettingOf(bar), vertical ? visible.cy : visible.cx, vertical ? extent_.cy : extent_.cx);
  remainder = view.remainder;
  MoveTo(vertical ? POINT{position_.x, view.position} : POINT{view.position, position_.y});
}

void ContentScroller::ShowControl(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, content_, reinterpret_cast<POINT*>(&rect), 2);
  const SIZE visible = Visible();
  MoveTo({PositionShowing(position_.x, visible.cx, extent_.cx, rect.left, rect.right),
          PositionShowing(position_.y, visible.cy, extent_.cy, rect.top, rect.bottom)});
}

void ContentScroller::MoveTo(POINT position) {
  const SIZE visible = Visible();
  position = {WithinContent(position.x, visible.cx, extent_.cx), WithinContent(position.y, visible.cy, extent_.cy)};
  SetScrollPos(form_, SB_HORZ, position.x, TRUE);
  SetScrollPos(form_, SB_VERT, position.y, TRUE);
  if (position.x == position_.x && position.y == position_.y) return;
  position_ = position;
  SetWindowPos(content_, nullptr, -position.x, -position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kelbrin
