#pragma once
// Scrolling the main window's content: the scroll bars the rules' ScrollBarsFor
// gives for the client area and the content, the rules' line and page steps,
// and the wheel as the rules' TurnWheel moves the view. The content moves as a
// whole and is never stretched; extra space stays empty.

#include <windows.h>

namespace kelbrin {

// Along one axis: where a scroll bar request (SB_LINEDOWN, SB_PAGEUP, ...,
// `thumb` for SB_THUMBTRACK and SB_THUMBPOSITION) moves the view, kept within
// the content.
int ScrollRequestTarget(int position, int request, int thumb, int visible, int extent);
// Along one axis: the nearest position that shows [start, end), or as much of
// its start as fits.
int PositionShowing(int position, int visible, int start, int end);

class ContentScroller {
 public:
  ContentScroller(HWND form, HWND content, SIZE extent) : form_(form), content_(content), extent_(extent) {}

  // After the client area changed size: shows the bars it calls for.
  void Fit();
  // A scroll bar's request; `bar` is SB_HORZ or SB_VERT.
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
