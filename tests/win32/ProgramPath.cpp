/*
 * Appends KELBRIN_PROGRAM_FROM_TESTS to the running test executable's directory, whose trailing
 * separator is kept by the + 1.
 */
#include "ProgramPath.h"

#include <windows.h>

namespace kelbrin::win32_test {

std::wstring ProgramPath() {
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  const std::wstring path(self, length);
  return path.substr(0, path.find_last_of(L"\\/") + 1) + KELBRIN_PROGRAM_FROM_TESTS;
}

}  // namespace kelbrin::win32_test
