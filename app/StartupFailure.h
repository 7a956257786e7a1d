#pragma once
// Start-up that cannot complete ends with exit status 1 and a message the user
// can act on: one line on stderr naming the failing step and its cause
// (StartupFailureLine), and a box as well once one can be shown.

#include <exception>

namespace kelbrin {

// From now until ReleaseStartupMessages, Qt's messages are held back. A fatal one
// (no display to connect to, no platform plugin) ends the process at once with
// status 1 and one line on stderr naming the cause, instead of Qt's abort.
void HoldStartupMessages();
// Start-up is complete: the held messages go out as usual and Qt's own handling
// of messages is back.
void ReleaseStartupMessages();

// Writes `error`, which ended start-up, on stderr and shows it in its box
// (StartupErrorBoxOf).
void ReportStartupError(const std::exception& error);

}  // namespace kelbrin
