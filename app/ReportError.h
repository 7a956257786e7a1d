#pragma once
// The application's one report of an error that escaped an event handler.

#include <exception>
#include <utility>

#include "HandlerErrors.h"

namespace kelbrin {

// Cancels any mouse capture, then shows the error's box (ErrorBoxOf) as a
// critical box with one OK button, modal for the whole application, over the
// window that was active; returns once the user has dismissed it, with that
// window active again.
void ReportError(const std::exception& error);

// Runs an event handler and reports the error that escapes it. Qt's Gui and
// Widgets libraries are built without exception cleanup: an error that unwinds
// through a button's click on its way to Application::notify skips their
// destructors and leaks. A handler connected to a widget's signal is entered
// through this, so its error stops at the handler's edge.
template <typename Handler>
void RunReportingErrors(Handler&& handler) {
  CallReportingErrors(std::forward<Handler>(handler), [](const std::exception& error) { ReportError(error); });
}

}  // namespace kelbrin
