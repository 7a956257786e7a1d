#pragma once
// The window classes of this program: the arrow cursor, the face colour behind
// whatever a window does not paint itself, and a window procedure under the
// error report, so that no error that escapes a handler of any window of the
// program unwinds through the system's code that called it.

#include <windows.h>

#include "ReportError.h"

namespace kelbrin {

namespace window_class_detail {

template <WNDPROC Procedure>
LRESULT CALLBACK ReportingErrors(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return HandleReportingErrors([&] { return Procedure(window, message, wParam, lParam); });
}

void Register(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, HICON icon);

}  // namespace window_class_detail

// Registers the class `name`, whose windows run `Procedure`. Throws
// std::runtime_error naming the class when it cannot be registered.
template <WNDPROC Procedure>
void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, HICON icon = nullptr) {
  window_class_detail::Register(instance, name, window_class_detail::ReportingErrors<Procedure>, icon);
}

}  // namespace kelbrin
