#pragma once
// The one report of an error that escapes an event handler: a modal box with
// the rules' caption and text for the error (ErrorBoxOf), one OK button and
// the error icon.

#include <windows.h>

#include <exception>
#include <utility>

#include "HandlerErrors.h"

namespace kelbrin {

// Returns once the user has dismissed the box. The box is owned by the
// window that was active, which it activates again when it closes; while it
// is open every other window of the program is disabled too.
void ReportError(const std::exception& error);

// Every window procedure of the program, and the message loop, handle their
// messages through this, so that an error that escapes `handler` is reported
// and goes no further; the result is then 0 (a value-initialized one).
template <typename Handler>
auto HandleReportingErrors(Handler&& handler) {
  return CallReportingErrors(std::forward<Handler>(handler), [](const std::exception& error) { ReportError(error); });
}

// An error before the message loop runs, in its own box (StartupErrorBoxOf),
// and in one line on the standard error stream when the process has one
// (StartupFailureLine).
void ReportStartupError(const std::exception& error);

}  // namespace kelbrin
