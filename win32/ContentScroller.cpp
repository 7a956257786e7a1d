/*
 * Keeps the content window at the negative of the scroll position inside the main window.
 * Resizing, scroll bar requests and showing a control each work out a wanted position and pass it
 * to MoveTo, which alone limits it, updates the bars and moves the content. The two free functions
 * do the arithmetic for one axis and touch no window.
 */
#include "ContentScroller.h"

#include <algorithm>

namespace kelbrin {
namespace {

constexpr int kLineStep = 8;

// The inner max keeps the upper limit at 0 when the content is smaller than the view; std::clamp
// needs a limit that is not below 0.
int Clamp(int position, int visible, int extent) { return std::clamp(position, 0, std::max(0, extent - visible)); }

}  // namespace

int ScrollRequestTarget(int position, int request, int thumb, int visible, int extent) {
  // At least 1, so that a page still moves when the view is only a pixel or less.
  const int pageStep = std::max(1, visible * 9 / 10);
  switch (request) {
    case SB_LINEUP:
      return Clamp(position - kLineStep, visible, extent);
    case SB_LINEDOWN:
      return Clamp(position + kLineStep, visible, extent);
    case SB_PAGEUP:
      return Clamp(position - pageStep, visible, extent);
    case SB_PAGEDOWN:
      return Clamp(position + pageStep, visible, extent);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      return Clamp(thumb, visible, extent);
    case SB_TOP:
      return 0;
    case SB_BOTTOM:
      return Clamp(extent, visible, extent);
    default:
      return position;
  }
}

int PositionShowing(int position, int visible, int start, int end) {
  // Tested first, so a range too long for the view shows its start: 100 to 150 in a view of 20
  // gives 100.
  if (start < position || end - start > visible) return start;
  if (end > position + visible) return end - visible;
  return position;
}

SIZE ContentScroller::Visible() const {
  RECT client;
  GetClientRect(form_, &client);
  return {client.right, client.bottom};
}

void ContentScroller::Fit() {
  const SIZE visible = Visible();
  // A page as large as the client area hides the bar once the content fits.
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  // The range includes both ends, so an extent of 529 runs from 0 to 528.
  info.nMax = static_cast<int>(extent_.cx) - 1;
  info.nPage = static_cast<UINT>(visible.cx);
  SetScrollInfo(form_, SB_HORZ, &info, TRUE);
  info.nMax = static_cast<int>(extent_.cy) - 1;
  info.nPage = static_cast<UINT>(visible.cy);
  SetScrollInfo(form_, SB_VERT, &info, TRUE);
  // A larger client area may show what lay beyond the content's end.
  MoveTo(position_);
}

void ContentScroller::Scroll(int bar, int request) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  // The tracked position is read here because the scroll message itself carries only 16 bits of
  // it.
  info.fMask = SIF_TRACKPOS;
  GetScrollInfo(form_, bar, &info);
  const SIZE visible = Visible();
  POINT position = position_;
  if (bar == SB_HORZ) {
    position.x = ScrollRequestTarget(position.x, request, info.nTrackPos, visible.cx, extent_.cx);
  } else {
    position.y = ScrollRequestTarget(position.y, request, info.nTrackPos, visible.cy, extent_.cy);
  }
  MoveTo(position);
}

void ContentScroller::ShowControl(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  // Relative to the content, the rectangle does not depend on how far the view is scrolled.
  MapWindowPoints(nullptr, content_, reinterpret_cast<POINT*>(&rect), 2);
  const SIZE visible = Visible();
  MoveTo({PositionShowing(position_.x, visible.cx, rect.left, rect.right),
          PositionShowing(position_.y, visible.cy, rect.top, rect.bottom)});
}

void ContentScroller::MoveTo(POINT position) {
  const SIZE visible = Visible();
  position = {Clamp(position.x, visible.cx, extent_.cx), Clamp(position.y, visible.cy, extent_.cy)};
  // Set even when the position is unchanged, so that a bar's thumb goes back to the position in
  // force.
  SetScrollPos(form_, SB_HORZ, position.x, TRUE);
  SetScrollPos(form_, SB_VERT, position.y, TRUE);
  if (position.x == position_.x && position.y == position_.y) return;
  position_ = position;
  SetWindowPos(content_, nullptr, -position.x, -position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kelbrin
