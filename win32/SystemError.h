#pragma once
// The error of a system call that failed, as an exception whose text names
// what could not be done and the system's reason: its error code and the
// system's words for it. Without the code a failed start cannot be told from
// another (no display, no window station, a driver that did not load).

#include <windows.h>

#include <stdexcept>
#include <string>

namespace kelbrin {

// `failed` says what could not be done ("cannot create ..."); `code` is the
// failed call's GetLastError, which must be read before anything else can set it.
// The text reads "<failed>: system error <code> (<the system's words>)".
std::runtime_error SystemError(const std::string& failed, DWORD code);

}  // namespace kelbrin
