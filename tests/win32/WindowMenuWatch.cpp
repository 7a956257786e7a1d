#include "WindowMenuWatch.h"

#include <commctrl.h>

namespace kelbrin::win32_test {

WindowMenuWatch::WindowMenuWatch(TForm1& form) : form_(form) {
  SetWindowSubclass(form_.Handle(), Watch, 0, reinterpret_cast<DWORD_PTR>(this));
}

WindowMenuWatch::~WindowMenuWatch() {
  if (form_.Handle() != nullptr) RemoveWindowSubclass(form_.Handle(), Watch, 0);
}

// The window menu's popup is told to its owner as it opens, with the flag of
// a window menu; once the menu waits for input, it is ended.
LRESULT CALLBACK WindowMenuWatch::Watch(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR self) {
  auto& watch = *reinterpret_cast<WindowMenuWatch*>(self);
  if (message == WM_INITMENUPOPUP && HIWORD(lParam) != 0) ++watch.opened_;
  if (message == WM_ENTERIDLE && wParam == MSGF_MENU) EndMenu();
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace kelbrin::win32_test
