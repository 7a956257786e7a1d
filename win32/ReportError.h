#pragma once
// The one report of an error that escapes an event handler: a modal box with
// the rules' caption and text for the error (ErrorBoxOf), one OK button and
// the error icon.

#include <windows.h>

#include <exception>
#include <functional>

namespace kelbrin {

// Returns once the user has dismissed the box. The box is owned by `owner`,
// which it disables while it is open and activates again when it closes.
void ReportError(HWND owner, const std::exception& error);

// Runs `handler`; an error that escapes it is reported, and goes no further:
// it must not unwind through the system's code that called the window.
void RunReportingErrors(HWND owner, const std::function<void()>& handler);

// An error before the message loop runs, in its own box (StartupErrorBoxOf).
void ReportStartupError(const std::exception& error);

}  // namespace kelbrin
