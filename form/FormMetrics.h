#pragma once
// The sizes the windows work out from their font and their client area: an
// edit box's height, the text a label measures to size itself, where a page
// lies in its page control, the scroll steps, and which scroll bars show.

#include <algorithm>
#include <string_view>

namespace kelbrin {

// An edit box is as high as its font's line plus 8 pixels, whatever its stored
// height, so it follows the font.
constexpr int EditBoxHeight(int lineHeight) { return lineHeight + 8; }

// A label sizes itself to its caption whenever the caption changes: as wide as
// this text measured on one line with tabs expanded, as high as a line; its
// left edge stays. An empty caption measures as one blank.
constexpr std::string_view LabelMeasuredText(std::string_view caption) { return caption.empty() ? " " : caption; }

// A page fills its page control's display area, the part inside the border
// and below the tabs, but for its top edge, which lies this many pixels lower.
inline constexpr int kPageTopBelowDisplayArea = 2;

// The content scrolls by 8 pixels a line and by nine tenths of the visible
// extent a page, so that a tenth of the old view stays in sight.
inline constexpr int kScrollLineStep = 8;
constexpr int ScrollPageStep(int visible) { return std::max(1, visible * 9 / 10); }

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

}  // namespace kelbrin
