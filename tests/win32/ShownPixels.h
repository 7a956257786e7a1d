#pragma once
// What a window shows, read back as a user sees it: a rectangle of the screen
// copied from the screen's device context (under wine, the X server's pixels),
// and the questions the drawing tests ask of it. Coordinates are the window's
// client coordinates less the rectangle's top left corner.

#include <windows.h>

#include <string_view>
#include <vector>

#include "Unit1.h"

namespace kelbrin::win32_test {

class ShownPixels {
 public:
  // `area` in `window`'s client coordinates.
  ShownPixels(HWND window, const RECT& area);
  // `size` pixels of what `source` holds from `origin` on.
  ShownPixels(HDC source, POINT origin, SIZE size);

  int Width() const { return width_; }
  int Height() const { return height_; }
  RECT Rect() const { return {0, 0, width_, height_}; }
  COLORREF At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  bool operator==(const ShownPixels&) const = default;

  // The colour most pixels of `area` have: a label's background, not its glyphs.
  COLORREF Dominant(const RECT& area) const;
  // Whether every pixel of `area` (clipped to the rectangle) is `colour`.
  bool Fills(const RECT& area, COLORREF colour) const;
  // Whether any pixel of `area` (clipped to the rectangle) is `colour`.
  bool Shows(const RECT& area, COLORREF colour) const;
  // Whether a line of `colour`, three pixels or more, runs along or across `area`.
  bool LineIn(const RECT& area, COLORREF colour) const;
  // The smallest rectangle holding the ink of `area`, the dark pixels that text
  // leaves on the light face and window colours; empty when there is none.
  RECT Ink(const RECT& area) const;

 private:
  RECT Clipped(const RECT& area) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<COLORREF> pixels_;
};

// Where the ink of `text` lies when it is drawn in `font` with its top left
// corner at 0, 0: the glyphs' own bearings and the blanks around them, which
// a test of where text is placed allows for.
RECT InkOfText(HFONT font, std::wstring_view text);

// What `window` shows of `area` once the main window has painted it: the
// window's messages are handled until two copies a moment apart agree, so
// that wine has put its last drawing on the screen.
ShownPixels SettledPixels(TForm1& form, HWND window, const RECT& area);
ShownPixels SettledPixels(TForm1& form, HWND window);

// `rect` of `window`'s client area in the client coordinates of `other`.
RECT MappedTo(HWND window, const RECT& rect, HWND other);

}  // namespace kelbrin::win32_test
