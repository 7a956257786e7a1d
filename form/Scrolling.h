#pragma once
// Scrolling the window's content, decided alike for both windows: the line and
// page steps, which scroll bars show, where a scroll bar's request and a turn
// of the wheel move the view, and how far the view scrolls to bring a newly
// focused control into view. Each takes one axis at a time but ScrollBarsFor,
// where one bar can call for the other.

#include <algorithm>

namespace kelbrin {

// The content scrolls by 8 pixels a line and by nine tenths of the visible
// extent a page, so that a tenth of the old view stays in sight.
inline constexpr int kScrollLineStep = 8;
constexpr int ScrollPageStep(int visible) { return std::max(1, visible * 9 / 10); }

// Where the view along an axis may stand: from the content's start until its
// end shows at the view's end; at the start when all of it shows.
constexpr int WithinContent(int position, int visible, int extent) {
  return std::clamp(position, 0, std::max(0, extent - visible));
}

struct Size {
  int width = 0;
  int height = 0;

  constexpr bool operator==(const Size&) const = default;
};

struct ScrollBars {
  bool horizontal = false;
  bool vertical = false;

  constexpr bool operator==(const ScrollBars&) const = default;
};

// The scroll bars of a client area of `client`, measured without any bar, that
// shows `content`: a horizontal bar while the width left beside a vertical bar
// is smaller than the content's, a vertical one while the height left above a
// horizontal bar is smaller; so one bar's thickness can call for the other.
// `thickness` is the vertical bar's width and the horizontal bar's height.
// Nothing but the sizes decides, so a window shows the same bars at one size
// however it came to that size.
constexpr ScrollBars ScrollBarsFor(Size client, Size content, Size thickness) {
  ScrollBars bars;
  // A bar only ever calls for the other, so the second pass settles it.
  for (int pass = 0; pass < 2; ++pass) {
    bars.horizontal = client.width - (bars.vertical ? thickness.width : 0) < content.width;
    bars.vertical = client.height - (bars.horizontal ? thickness.height : 0) < content.height;
  }
  return bars;
}

// What a scroll bar asks for: a line or a page back towards the content's
// start or on towards its end, the thumb dragged or dropped somewhere, or
// either end.
enum class ScrollRequest { LineBack, LineOn, PageBack, PageOn, Thumb, Start, End };

// Where `request` moves a view standing at `position`, `visible` pixels long
// on `extent` pixels of content; `thumb` is where a thumb request puts it.
constexpr int ScrollRequestTarget(int position, ScrollRequest request, int thumb, int visible, int extent) {
  switch (request) {
    case ScrollRequest::LineBack:
      return WithinContent(position - kScrollLineStep, visible, extent);
    case ScrollRequest::LineOn:
      return WithinContent(position + kScrollLineStep, visible, extent);
    case ScrollRequest::PageBack:
      return WithinContent(position - ScrollPageStep(visible), visible, extent);
    case ScrollRequest::PageOn:
      return WithinContent(position + ScrollPageStep(visible), visible, extent);
    case ScrollRequest::Thumb:
      return WithinContent(thumb, visible, extent);
    case ScrollRequest::Start:
      return 0;
    case ScrollRequest::End:
      return WithinContent(extent, visible, extent);
  }
  return position;
}

// Where a view standing at `position`, `visible` pixels long on `extent`
// pixels of content, stands once a control spanning [start, end) along the
// axis has received the focus: just far enough that all of the control shows,
// so a control already in view moves nothing, one before the view ends up at
// its start and one after it at its end. A control longer than the view
// shows from its start: that is where its content begins (an edit box's first
// characters, a tab strip, a caption), and the view it gets is then the same
// from wherever the view came, where centring it would show a middle that
// says little and hide the very part that names it.
constexpr int PositionShowing(int position, int visible, int extent, int start, int end) {
  if (start < position || end - start > visible) return WithinContent(start, visible, extent);
  if (end > position + visible) return WithinContent(end - visible, visible, extent);
  return position;
}

// The wheel. A turn comes in the platform's units, 120 a notch (Windows's
// WHEEL_DELTA, Qt's angle delta in eighths of a degree); finer wheels and
// touch pads give parts of a notch. A vertical turn scrolls the content's
// vertical axis and a horizontal one (a tilt) its horizontal axis, never the
// other, wherever the pointer is in the window and whichever control has the
// focus: no control takes a turn for itself (the tab strip changes no page).
inline constexpr int kWheelNotch = 120;

// The platform's setting of how far a notch scrolls: a number of lines, or a
// whole page (Windows's WHEEL_PAGESCROLL).
struct WheelSetting {
  int linesPerNotch = 3;
  bool pagePerNotch = false;
};

// The view along one axis as the wheel leaves it: where it stands, and what
// turns finer than a pixel have moved it by beyond that, in 120ths of a
// pixel, kept for the next turn.
struct WheelView {
  int position = 0;
  int remainder = 0;

  constexpr bool operator==(const WheelView&) const = default;
};

// A turn of `turn` units towards the content's end (down or right, negative
// back towards its start) of a view `visible` pixels long on `extent` pixels
// of content. A notch moves the view the setting's lines of kScrollLineStep
// pixels, or a page (ScrollPageStep); part of a notch moves it its share, and
// what falls short of a whole pixel adds up over the turns that follow in the
// same direction. A turn the other way starts afresh, and so does one towards
// an end the view already stands at. One turn moves the view a page at most,
// and never beyond the content: where it all shows (no scroll bar), nothing
// moves.
constexpr WheelView TurnWheel(WheelView view, int turn, WheelSetting setting, int visible, int extent) {
  const int page = ScrollPageStep(visible);
  const int last = std::max(0, extent - visible);
  if ((turn > 0 && view.remainder < 0) || (turn < 0 && view.remainder > 0)) view.remainder = 0;
  // A notch of more than 2^20 pixels moves the view no farther than a page
  // does; held to that, the product below stays within 64 bits for any turn.
  const long long perNotch =
      setting.pagePerNotch
          ? page
          : std::clamp(static_cast<long long>(setting.linesPerNotch) * kScrollLineStep, 0LL, 1LL << 20);
  const long long sum = view.remainder + perNotch * turn;  // in 120ths of a pixel
  const long long pixels = std::clamp(sum / kWheelNotch, static_cast<long long>(-page), static_cast<long long>(page));
  const bool atEnd = turn > 0 ? view.position >= last : turn < 0 && view.position <= 0;
  return {static_cast<int>(std::clamp(view.position + pixels, 0LL, static_cast<long long>(last))),
          atEnd ? 0 : static_cast<int>(sum % kWheelNotch)};
}

}  // namespace kelbrin
