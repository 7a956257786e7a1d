#pragma once
// kelbrin.exe, found from this test program's own place in the build tree.

#include <string>

namespace kelbrin::win32_test {

std::wstring ProgramPath();

}  // namespace kelbrin::win32_test
