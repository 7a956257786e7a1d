#pragma once
// Scrolling the main window's content: the scroll bars the rules' ScrollBarsFor
// gives for the client area and the content, a scroll bar's requests as the
// rules' ScrollRequestTarget, the wheel as their TurnWheel and a newly focused
// control as their PositionShowing move the view. The content moves as a
// whole and is never stretched; extra space stays empty.

#include <windows.h>

namespace kelbrin {

class ContentScroller {
 public:
  ContentScroller(HWND form, HWND content, SIZE extent) : form_(form), content_(content), extent_(extent) {}

  // After the client area changed size: shows the bars it calls for.
  void Fit();
  // A scroll bar's request (SB_LINEDOWN, SB_THUMBTRACK, ...); `bar` is SB_HORZ
  // or SB_VERT.
  void Scroll(int bar, int request);
  // A turn of the wheel as Windows gives it: along SB_VERT, WM_MOUSEWHEEL's
  // delta, positive away from the user; along SB_HORZ, WM_MOUSEHWHEEL's,
  // positive to the right.
  void Wheel(int bar, int delta);
  // Scrolls just far enough that `control`, inside the content, is in view.
  void ShowControl(HWND control);

 private:
  SIZE Visible() const;
  SIZE ClientWithoutBars() const;
  void SetBarRange(int bar, LONG extent, LONG visible);
  void MoveTo(POINT position);

  HWND form_;
  HWND content_;
  SIZE extent_;
  POINT position_{};
  POINT wheelRemainder_{};  // what turns of the wheel finer than a pixel have left over, along each axis
  bool fitting_ = false;    // showing or hiding a bar resizes the client area, which calls Fit again
};

}  // namespace kelbrin
