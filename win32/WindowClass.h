#pragma once
// The window classes of this program: the arrow cursor and the face colour
// behind whatever a window does not paint itself.

#include <windows.h>

namespace kelbrin {

// Throws std::runtime_error naming the class when it cannot be registered.
void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, HICON icon = nullptr);

}  // namespace kelbrin
