/*
 * Reads a control's rectangle and its font's text size back from Windows, and scales described
 * places to a measured text height so that the two can be compared.
 */
#include "ControlGeometry.h"

#include "DensityScaling.h"

namespace kelbrin::win32_test {

RECT PlaceInParent(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  // The rectangle's two corners are mapped as two points; the null source window stands for the
  // screen coordinates GetWindowRect gives.
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

Bounds BoundsOf(const RECT& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

HFONT FontOf(HWND window) { return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)); }

TextMeasure Measure(HWND window, std::wstring_view text) {
  HDC dc = GetDC(window);
  const HGDIOBJ previous = SelectObject(dc, FontOf(window));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
  return {size.cx, size.cy, metrics.tmHeight};
}

Bounds InFont(const Bounds& described, int textHeight) {
  return textHeight == kForm1.designTextHeight ? described : ScaleToTextHeight(described, textHeight);
}

}  // namespace kelbrin::win32_test
