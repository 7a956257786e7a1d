#pragma once
// The window procedure of a window whose instance data is a C++ object: the
// object comes as CreateWindowEx's parameter, hangs on the window
// (GWLP_USERDATA) and owns it from the first message to the last, and its
// Dispatch handles every message in between. `Object` keeps the window in a
// UniqueWindow named window_ and befriends this procedure.

#include <windows.h>

namespace kelbrin {

template <typename Object>
LRESULT CALLBACK ObjectWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* object = static_cast<Object*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    object->window_.reset(window);
  }
  auto* object = reinterpret_cast<Object*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (object == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  const LRESULT result = object->Dispatch(message, wParam, lParam);
  // The window is gone after its last message: the object no longer owns it.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    static_cast<void>(object->window_.release());
  }
  return result;
}

}  // namespace kelbrin
