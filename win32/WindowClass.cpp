#include "WindowClass.h"

#include "SystemError.h"
#include "WideText.h"

namespace kelbrin {

void window_class_detail::Register(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, HICON icon) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = icon;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = name;
  if (RegisterClassExW(&windowClass) == 0) {
    const DWORD code = GetLastError();
    throw SystemError("cannot register the window class " + Narrow(name), code);
  }
}

}  // namespace kelbrin
