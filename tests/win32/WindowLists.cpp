#include "WindowLists.h"

namespace kelbrin::win32_test {
namespace {

// An enumeration callback is called with the system's calling convention,
// which a lambda does not have on 32-bit Windows.
BOOL CALLBACK Collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<HWND> WindowsOfThread(DWORD thread) {
  std::vector<HWND> windows;
  EnumThreadWindows(thread, Collect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<HWND> ChildWindows(HWND parent) {
  std::vector<HWND> windows;
  EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

bool HasClass(HWND window, std::wstring_view className) {
  wchar_t name[64];
  const int length = GetClassNameW(window, name, 64);
  return length > 0 && std::wstring_view(name, static_cast<size_t>(length)) == className;
}

}  // namespace kelbrin::win32_test
