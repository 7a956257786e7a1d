#pragma once
// The sizes a window works out from its font: an edit box's height and the
// text a label measures to size itself, in both windows; and where a page lies
// in its page control, which only the Windows window places itself: Qt's
// page control lays its pages out by its own style.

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

}  // namespace kelbrin
