#pragma once
// What the error boxes show: the caption, and the text made from the error's
// message by the full-stop rule. Both windows show exactly this.

#include <exception>
#include <string>
#include <string_view>

namespace kelbrin {

struct ErrorBox {
  std::string_view caption;
  std::string text;  // UTF-8

  bool operator==(const ErrorBox&) const = default;
};

// The box of an error that escaped an event handler, captioned with the
// application title. A quoted text that could turn the direction of the
// message around is set apart in an isolate of its own; a NUL, at which a
// native box would stop reading, shows as the symbol for null.
ErrorBox ErrorBoxOf(const std::exception& error);

// The box of an error that ended start-up: the same text, captioned
// "Application Error".
ErrorBox StartupErrorBoxOf(const std::exception& error);

// The line that a failed start writes to the standard error stream as well,
// since its box may not show at all (no display, no window station): the
// program's name and `text`, which names the failing step and the system's
// cause, ended by a newline.
std::string StartupFailureLine(std::string_view text);

// Whether `utf8` holds a character that sets the direction of what follows it:
// a right-to-left letter or mark, an embedding, an override or an isolate.
bool TurnsDirection(std::string_view utf8);

}  // namespace kelbrin
