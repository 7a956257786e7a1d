#pragma once
// The application's one report of an error that escaped an event handler.

#include <exception>

namespace kelbrin {

// Cancels any mouse capture, then shows the error's message (with the
// ErrorBoxText full-stop rule) in a critical box captioned with the application
// title, one OK button, modal for the whole application, over the window that
// was active; returns once the user has dismissed it, with that window active
// again.
void ReportError(const std::exception& error);

}  // namespace kelbrin
