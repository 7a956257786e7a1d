/*
 * Copies a rectangle of a device context into a plain array of colours, then answers questions
 * about it without going back to Windows. The queries clip their area to the copy first, which
 * keeps every pixel lookup in range and makes an area outside it count as empty. InkOfText draws
 * into a bitmap of its own and measures it with the same class, and SettledPixels repeats the
 * screen copy until two in a row are equal.
 */
#include "ShownPixels.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "ShownForm.h"

namespace kelbrin::win32_test {
namespace {

// Text is drawn in the button text colour, black, on the light face and window
// colours; the frames' shadow and highlight are lighter than any ink.
bool IsInk(COLORREF pixel) {
  // The weights add up to 1000, so this compares a brightness from 0 to 255 with 96 in whole
  // numbers: black gives 0 and is ink, RGB(128, 128, 128) gives 128000 and is not.
  return GetRValue(pixel) * 299 + GetGValue(pixel) * 587 + GetBValue(pixel) * 114 < 96 * 1000;
}

bool IsEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

SIZE SizeOf(const RECT& rect) { return {rect.right - rect.left, rect.bottom - rect.top}; }

POINT OnScreen(HWND window, const RECT& area) {
  POINT origin{area.left, area.top};
  ClientToScreen(window, &origin);
  return origin;
}

// The screen's device context for as long as one copy takes.
class ScreenDc {
 public:
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ~ScreenDc() { ReleaseDC(nullptr, dc_); }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  operator HDC() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace

ShownPixels::ShownPixels(HDC source, POINT origin, SIZE size) : width_(size.cx), height_(size.cy) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC copy = CreateCompatibleDC(source);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = SelectObject(copy, bitmap);
  BitBlt(copy, 0, 0, width_, height_, source, origin.x, origin.y, SRCCOPY);
  // GDI may batch drawing calls, so the copy has to be completed before the bitmap's memory is
  // read directly.
  GdiFlush();
  const auto* pixel = static_cast<const RGBQUAD*>(bits);
  pixels_.reserve(static_cast<size_t>(width_) * height_);
  // Rows of 32-bit pixels need no padding, so the whole bitmap can be read as one run.
  for (int i = 0; i < width_ * height_; ++i) {
    pixels_.push_back(RGB(pixel[i].rgbRed, pixel[i].rgbGreen, pixel[i].rgbBlue));
  }
  // A bitmap cannot be deleted properly while it is selected into a device context, so the
  // previous one goes back first.
  SelectObject(copy, previous);
  DeleteObject(bitmap);
  DeleteDC(copy);
}

// The temporary ScreenDc lives until the delegated constructor has returned, so the screen's
// context is held through the copy and released after it.
ShownPixels::ShownPixels(HWND window, const RECT& area)
    : ShownPixels(ScreenDc(), OnScreen(window, area), SizeOf(area)) {}

RECT ShownPixels::Clipped(const RECT& area) const {
  RECT clipped;
  const RECT whole = Rect();
  if (!IntersectRect(&clipped, &area, &whole)) return {};
  return clipped;
}

COLORREF ShownPixels::Dominant(const RECT& area) const {
  std::map<COLORREF, int> counts;
  const RECT r = Clipped(area);
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) ++counts[At(x, y)];
  }
  // On a tie the lowest colour value wins, as the map is ordered and the first maximum is taken.
  const auto most = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
  return most == counts.end() ? CLR_INVALID : most->first;
}

bool ShownPixels::Fills(const RECT& area, COLORREF colour) const {
  const RECT r = Clipped(area);
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      if (At(x, y) != colour) return false;
    }
  }
  // An empty area has no pixel that differs, but it must not pass as filled.
  return !IsEmpty(r);
}

bool ShownPixels::Shows(const RECT& area, COLORREF colour) const {
  const RECT r = Clipped(area);
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      if (At(x, y) == colour) return true;
    }
  }
  return false;
}

bool ShownPixels::LineIn(const RECT& area, COLORREF colour) const {
  const RECT r = Clipped(area);
  // Only the right and bottom edges need checking, since the search starts inside the area and
  // looks only rightwards and down.
  const auto is = [&](int x, int y) { return x < r.right && y < r.bottom && At(x, y) == colour; };
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      // A line is found from its left or top end: pixels at x 4, 5 and 6 of one row match when x
      // is 4.
      if (is(x, y) && ((is(x + 1, y) && is(x + 2, y)) || (is(x, y + 1) && is(x, y + 2)))) return true;
    }
  }
  return false;
}

RECT ShownPixels::Ink(const RECT& area) const {
  RECT ink{};
  const RECT r = Clipped(area);
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      if (!IsInk(At(x, y))) continue;
      const RECT pixel{x, y, x + 1, y + 1};
      // UnionRect ignores an empty rectangle, so the first pixel replaces the initial zeros
      // instead of stretching the result to the corner. Pixels at 3, 2 and 7, 5 give 3, 2, 8, 6.
      UnionRect(&ink, &ink, &pixel);
    }
  }
  return ink;
}

RECT InkOfText(HFONT font, std::wstring_view text) {
  HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ previousFont = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
  // Room around the text for glyphs that overhang their cells.
  constexpr int kMargin = 8;
  const SIZE size{extent.cx + 2 * kMargin, extent.cy + 2 * kMargin};
  HDC screen = GetDC(nullptr);
  // Made from the screen's context, because a new memory context holds a monochrome bitmap and
  // would yield a monochrome one.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
  ReleaseDC(nullptr, screen);
  const HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
  const RECT all{0, 0, size.cx, size.cy};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  TextOutW(dc, kMargin, kMargin, text.data(), static_cast<int>(text.size()));
  RECT ink = ShownPixels(dc, {0, 0}, size).Ink(all);
  // Takes the margin off again: ink found at x 10 lies at 2 from the text's origin, and a glyph
  // overhanging to the left gives a negative value.
  OffsetRect(&ink, -kMargin, -kMargin);
  SelectObject(dc, previousBitmap);
  SelectObject(dc, previousFont);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return ink;
}

ShownPixels SettledPixels(TForm1& form, HWND window, const RECT& area) {
  // Nothing is invalidated here, so only the parts already marked for repainting are painted.
  RedrawWindow(form.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  PumpUntilQuiet(form);
  ShownPixels shown(window, area);
  const auto end = std::chrono::steady_clock::now() + 3s;
  while (std::chrono::steady_clock::now() < end) {
    PumpFor(form, 50ms);
    ShownPixels again(window, area);
    // Each copy is compared with the one before it, not with the first; after three seconds of
    // changes the latest is returned.
    if (again == shown) break;
    shown = std::move(again);
  }
  return shown;
}

ShownPixels SettledPixels(TForm1& form, HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return SettledPixels(form, window, client);
}

RECT MappedTo(HWND window, const RECT& rect, HWND other) {
  RECT mapped = rect;
  MapWindowPoints(window, other, reinterpret_cast<POINT*>(&mapped), 2);
  return mapped;
}

}  // namespace kelbrin::win32_test
