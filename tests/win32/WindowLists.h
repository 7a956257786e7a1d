#pragma once
// The windows that Windows enumerates, as lists to search with plain code.

#include <windows.h>

#include <string_view>
#include <vector>

namespace kelbrin::win32_test {

std::vector<HWND> TopLevelWindows();
std::vector<HWND> WindowsOfThread(DWORD thread);
std::vector<HWND> ChildWindows(HWND parent);  // every descendant

bool HasClass(HWND window, std::wstring_view className);

}  // namespace kelbrin::win32_test
