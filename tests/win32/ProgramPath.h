#pragma once
// kelbrin.exe, found from this test program's own place in the build tree,
// and the test program itself.

#include <string>

namespace kelbrin::win32_test {

std::wstring ProgramPath();
std::wstring TestProgramPath();

}  // namespace kelbrin::win32_test
