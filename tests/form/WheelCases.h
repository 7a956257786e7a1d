#pragma once
// The mouse wheel as one table of cases: the client area at one size, the
// page "K&agylók" shown, the pointer over one control and the focus on
// another, a few turns of the wheel, and where the view stands after; the
// page and the focus stay as they were. A size is the client area without
// any scroll bar, for the content at the designed 529 x 337, as in
// ScrollCases.h: a driver whose font scales the content shifts it by the
// difference. A turn is in the platform's units, 120 a notch, positive
// towards the content's end (down, or a tilt to the right); each driver sets
// the platform's setting to 3 lines a notch for the row, so a notch moves the
// view 24 pixels. The same rows run against the rules alone, the Qt window
// offscreen and through a real X server, and the Windows window under wine.

#include <ostream>
#include <string_view>
#include <vector>

#include "Scrolling.h"

namespace kelbrin::wheel_cases {

inline constexpr WheelSetting kSetting{3, false};

enum class Axis { Vertical, Horizontal };

struct Turn {
  Axis axis = Axis::Vertical;
  int units = 0;
};

// Where the view stands along one axis: `pixels` from the content's start,
// or before its end (the content's extent less the view's) when `fromEnd`.
struct Along {
  int pixels = 0;
  bool fromEnd = false;
};

struct WheelCase {
  std::string_view name;
  Size client;
  std::string_view pointer;  // the control under the pointer; "PageControl1" is the tab strip
  std::string_view focus;    // the control focused first
  std::vector<Turn> turns;
  Along x;  // where the view stands after the turns
  Along y;
  // Every turn is one whole notch, as X's core protocol gives the wheel (a
  // button press a notch); the other rows do not run through an X server.
  bool notchByNotch = true;
};

// A failing row is named by its case, not printed as bytes.
inline void PrintTo(const WheelCase& c, std::ostream* out) { *out << c.name; }

inline constexpr Turn kDown{Axis::Vertical, kWheelNotch};
inline constexpr Turn kUp{Axis::Vertical, -kWheelNotch};
inline constexpr Turn kRight{Axis::Horizontal, kWheelNotch};
inline constexpr Turn kLeft{Axis::Horizontal, -kWheelNotch};
inline constexpr Turn Down(int units) { return {Axis::Vertical, units}; }
inline constexpr Turn Up(int units) { return {Axis::Vertical, -units}; }
inline constexpr Along At(int pixels) { return {pixels, false}; }
inline constexpr Along End(int before = 0) { return {before, true}; }
// The position `along` means for a view that can stand from 0 to `last`.
inline constexpr int PositionOf(Along along, int last) { return along.fromEnd ? last - along.pixels : along.pixels; }

// Where the pointer rests while the content moves beneath it: the page beside
// its controls, so that it never lands on a control's edge, where wine passes
// no turn on.
inline constexpr std::string_view kPage = "TabSheet3";

// Low enough for both bars, high enough that every control a row focuses
// shows whole with the view at the start, so that focusing it scrolls nothing.
inline constexpr Size kBothBars{300, 240};
inline constexpr Size kVerticalBar{600, 300};
inline constexpr Size kHorizontalBar{500, 400};
inline constexpr Size kNoBar{800, 600};

inline const std::vector<WheelCase>& Cases() {
  static const std::vector<WheelCase> cases = {
      // A notch moves the view three lines, wherever the pointer and the focus are.
      {"a notch down in the focused input box", kBothBars, "Edit14", "Edit14", {kDown}, At(0), At(24)},
      {"a notch down over a label", kBothBars, "Label15", "Edit14", {kDown}, At(0), At(24)},
      {"a notch down over a button", kBothBars, "Button4", "Button4", {kDown}, At(0), At(24)},
      {"over the tab strip, no page changes",
       kBothBars,
       "PageControl1",
       "PageControl1",
       {kRight, kRight, kLeft, kDown},
       At(24),
       At(24)},
      {"two notches down, then one up", kBothBars, kPage, "Edit14", {kDown, kDown, kUp}, At(0), At(24)},
      {"a tilt right", kBothBars, kPage, "Edit14", {kRight}, At(24), At(0)},
      // The view stays within the content.
      {"up at the start", kBothBars, kPage, "Edit14", {kUp, kLeft}, At(0), At(0)},
      {"down past the end", kVerticalBar, kPage, "Edit14", {kDown, kDown, kDown}, At(0), End()},
      {"down past the end, then up",
       kBothBars,
       kPage,
       "Edit14",
       {kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kUp},
       At(0),
       End(24)},
      // An axis without a bar has nothing to scroll; a vertical turn never scrolls sideways.
      {"no bar", kNoBar, kPage, "Edit14", {kDown, kRight}, At(0), At(0)},
      {"only a horizontal bar", kHorizontalBar, kPage, "Edit14", {kDown, kRight}, At(24), At(0)},
      {"only a vertical bar", kVerticalBar, kPage, "Edit14", {kRight, kDown}, At(0), At(24)},
      // Parts of a notch add up; a turn back starts afresh.
      {"five fifths of a notch",
       kBothBars,
       kPage,
       "Edit14",
       {Down(24), Down(24), Down(24), Down(24), Down(24)},
       At(0),
       At(24),
       false},
      {"a turn back drops what finer turns left over",
       kBothBars,
       kPage,
       "Edit14",
       {Down(24), Down(24), Up(12)},
       At(0),
       At(7),
       false},
  };
  return cases;
}

}  // namespace kelbrin::wheel_cases
