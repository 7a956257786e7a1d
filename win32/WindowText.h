#pragma once
// A window's text as Windows keeps it, in UTF-16.

#include <windows.h>

#include <string>

namespace kelbrin {

std::wstring WindowTextOf(HWND window);

}  // namespace kelbrin
