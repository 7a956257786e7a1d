#pragma once
// Where a native control stands and how its font measures text, as the
// layout tests read them back from Windows.

#include <windows.h>

#include <ostream>
#include <string_view>

#include "FormDescription.h"

namespace kelbrin {

// A failing comparison prints a place as left, top, width x height.
inline void PrintTo(const Bounds& bounds, std::ostream* out) {
  *out << bounds.left << ", " << bounds.top << ", " << bounds.width << " x " << bounds.height;
}

}  // namespace kelbrin

namespace kelbrin::win32_test {

// `window`'s rectangle in its parent's client coordinates.
RECT PlaceInParent(HWND window);
Bounds BoundsOf(const RECT& rect);

HFONT FontOf(HWND window);

struct TextMeasure {
  int width;
  int height;      // of the text itself
  int lineHeight;  // of the font
};

// `text` measured on one line in `window`'s font.
TextMeasure Measure(HWND window, std::wstring_view text);

// A described place as the window's font puts it: unchanged at the designed
// text height, scaled by the measured one otherwise.
Bounds InFont(const Bounds& described, int textHeight);

}  // namespace kelbrin::win32_test
