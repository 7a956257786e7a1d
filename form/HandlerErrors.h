#pragma once
// Every error that escapes an event handler goes to the program's one error
// report and stops there, at the handler's edge: it must not unwind through
// the toolkit's code that called the handler. Each window gives its report.

#include <exception>
#include <type_traits>
#include <utility>

namespace kelbrin {

// Runs `handler`; an error that escapes it goes to `report`, and the result
// is then a value-initialized one (0 for a window procedure's).
template <typename Handler, typename Report>
auto CallReportingErrors(Handler&& handler, Report&& report) {
  using Result = decltype(std::forward<Handler>(handler)());
  try {
    return std::forward<Handler>(handler)();
  } catch (const std::exception& error) {
    std::forward<Report>(report)(error);
    if constexpr (!std::is_void_v<Result>) return Result{};
  }
}

}  // namespace kelbrin
