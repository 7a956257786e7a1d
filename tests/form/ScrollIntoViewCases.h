#pragma once
// A control brought into view as one table of cases: the client area at one
// size, the page "K&agylók" shown, the view standing somewhere with nothing
// focused, then the focus given to one control, and where the view stands
// after, along each axis, by that control's place: unmoved, with the
// control's start at the view's start, or with its end at the view's end. A
// size is the client area without any scroll bar, for the content at the
// designed 529 x 337, and a view's place before is as in WheelCases.h (from
// the content's start, or before its end): a driver whose font scales the
// content shifts both by the difference. The focus is given the way a
// program gives it, which reaches every control from anywhere; a key or a
// click that moves the focus ends in the same focus change. The same rows run
// against the rules alone, the Qt window offscreen and through a real X
// server, and the Windows window under wine. Each holds for any scroll bar
// thickness from 4 to 30 pixels and any tab strip from 16 to 32 pixels high.

#include <ostream>
#include <string_view>
#include <vector>

#include "Scrolling.h"
#include "WheelCases.h"

namespace kelbrin::scroll_into_view_cases {

using wheel_cases::Along;
using wheel_cases::At;
using wheel_cases::End;
using wheel_cases::PositionOf;

// Where the focused control stands in the view after.
enum class Shown { Unmoved, FromStart, ToEnd };

struct ScrollIntoViewCase {
  std::string_view name;
  Size client;
  Along x;  // where the view stands before
  Along y;
  std::string_view focus;  // the control given the focus; "PageControl1" is the tab strip
  Shown across;            // where the control stands in the view after
  Shown down;
};

// Where the view stands after, by the row's `shown`, when it stood at `before`
// and the control spans [start, end) of a view `visible` pixels long.
inline constexpr int PositionAfter(Shown shown, int before, int start, int end, int visible) {
  switch (shown) {
    case Shown::FromStart:
      return start;
    case Shown::ToEnd:
      return end - visible;
    case Shown::Unmoved:
      break;
  }
  return before;
}

// A failing row is named by its case, not printed as bytes.
inline void PrintTo(const ScrollIntoViewCase& c, std::ostream* out) { *out << c.name; }

// Both bars, or one only; the last only a little narrower than the content.
inline constexpr Size kBothBars{300, 200};
inline constexpr Size kVerticalBar{600, 200};
inline constexpr Size kHorizontalBar{300, 400};
inline constexpr Size kNarrowerOnly{500, 400};

using enum Shown;

inline const std::vector<ScrollIntoViewCase>& Cases() {
  static const std::vector<ScrollIntoViewCase> cases = {
      // Nothing moves for a control that already shows whole.
      {"already in view at the start", kBothBars, At(0), At(0), "Edit14", Unmoved, Unmoved},
      {"already in view, scrolled", kVerticalBar, At(0), At(16), "Edit15", Unmoved, Unmoved},
      // Just far enough: a control before the view comes to its start, one
      // after it to its end, along each axis alone.
      {"above the view", kVerticalBar, At(0), End(), "Edit14", Unmoved, FromStart},
      {"below the view", kVerticalBar, At(0), At(0), "Button1", Unmoved, ToEnd},
      {"left of the view", kHorizontalBar, End(), At(0), "Edit14", FromStart, Unmoved},
      {"right of the view", kHorizontalBar, At(0), At(0), "Button1", ToEnd, Unmoved},
      {"above and left of the view", kBothBars, End(), End(), "Edit14", FromStart, FromStart},
      {"below and right of the view", kBothBars, At(0), At(0), "Button1", ToEnd, ToEnd},
      {"partly above the view", kVerticalBar, At(0), At(62), "Edit14", Unmoved, FromStart},
      {"partly below the view", kVerticalBar, At(0), End(10), "Panel1", Unmoved, ToEnd},
      {"partly left of the view", kNarrowerOnly, End(), At(0), "Panel1", FromStart, Unmoved},
      {"partly right of the view", kNarrowerOnly, At(0), At(0), "Button1", ToEnd, Unmoved},
      // Longer than the view, a control shows from its start, whatever part
      // of it showed before: the tab strip, at the page control's start, comes
      // into view.
      {"larger than the view, from its end", kBothBars, End(), End(), "PageControl1", FromStart, FromStart},
      {"larger than the view, from its middle", kBothBars, At(100), At(60), "PageControl1", FromStart, FromStart},
      {"larger than the view, its start in view", kHorizontalBar, At(0), At(0), "Panel1", FromStart, Unmoved},
  };
  return cases;
}

}  // namespace kelbrin::scroll_into_view_cases
