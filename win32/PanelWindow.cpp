#include "PanelWindow.h"

#include <string>

#include "WindowClass.h"
#include "WindowText.h"

namespace kelbrin {
namespace {

HFONT FontOf(HWND panel) { return reinterpret_cast<HFONT>(GetWindowLongPtrW(panel, GWLP_USERDATA)); }

void OnPaint(HWND panel) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(panel, &paint);
  RECT rect;
  GetClientRect(panel, &rect);
  FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
  // The inner raised edge: highlight on the top and left, shadow on the bottom and right.
  DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
  const HGDIOBJ previous = SelectObject(dc, FontOf(panel));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  const std::wstring caption = WindowTextOf(panel);
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &rect,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // The DC gets its earlier font back before EndPaint releases it, so the panel's font is not left
  // selected.
  SelectObject(dc, previous);
  EndPaint(panel, &paint);
}

LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      OnPaint(panel);
      return 0;
    case WM_SETFONT:
      // Only the handle is stored: the sender still owns the font and must keep it alive while the
      // panel draws with it.
      SetWindowLongPtrW(panel, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
      if (LOWORD(lParam)) InvalidateRect(panel, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return static_cast<LRESULT>(GetWindowLongPtrW(panel, GWLP_USERDATA));
    case WM_SETTEXT: {
      const LRESULT result = DefWindowProcW(panel, message, wParam, lParam);
      // The default handling stores the new text but does not repaint the client area, where the
      // old caption would stay.
      InvalidateRect(panel, nullptr, TRUE);
      return result;
    }
    default:
      return DefWindowProcW(panel, message, wParam, lParam);
  }
}

}  // namespace

void RegisterPanelClass(HINSTANCE instance) { RegisterWindowClass<PanelProc>(instance, kPanelClass); }

}  // namespace kelbrin
