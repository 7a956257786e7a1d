/*
 * Builds the program's path from the running test executable's: its directory, last separator
 * included, followed by a suffix set at build time.
 */
#include "ProgramPath.h"

#include <windows.h>

namespace kelbrin::win32_test {

std::wstring ProgramPath() {
  const std::wstring self = TestProgramPath();
  return self.substr(0, self.find_last_of(L"\\/") + 1) + KELBRIN_PROGRAM_FROM_TESTS;
}

std::wstring TestProgramPath() {
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  return {self, length};
}

}  // namespace kelbrin::win32_test
