#pragma once
// The error boxes as one table of cases: an error raised in an event handler
// (or during start-up) and the box that shows it: the full-stop rule, a quote
// set apart when it could turn the message's direction, the caption. The same
// rows run against the rules alone (no display), the Qt window's error report
// offscreen and through a real X server, and the Windows window's under wine.

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ApplicationTitle.h"
#include "CalcError.h"

namespace kelbrin::error_box_cases {

enum class Raised { Message, Conversion, DivisionByZero, InvalidOperation, Overflow };

struct ErrorBoxCase {
  std::string_view name;
  Raised raised;
  std::string what;        // a plain error's message, or the text a conversion error quotes
  std::string text;        // the box's text, UTF-8
  bool atStartup = false;  // raised before the message loop runs
};

// A failing row is named by its case, not printed as bytes.
inline void PrintTo(const ErrorBoxCase& c, std::ostream* out) { *out << c.name; }

// Throws the case's error: a plain std::runtime_error or a CalcError.
[[noreturn]] inline void Raise(const ErrorBoxCase& c) {
  switch (c.raised) {
    case Raised::Conversion:
      throw CalcError::Conversion(c.what);
    case Raised::DivisionByZero:
      throw CalcError::DivisionByZero();
    case Raised::InvalidOperation:
      throw CalcError::InvalidOperation();
    case Raised::Overflow:
      throw CalcError::Overflow();
    case Raised::Message:
      break;
  }
  throw std::runtime_error(c.what);
}

inline std::string_view CaptionOf(const ErrorBoxCase& c) {
  return c.atStartup ? kStartupErrorCaption : kApplicationTitle;
}

inline const std::vector<ErrorBoxCase>& Cases() {
  static const std::vector<ErrorBoxCase> cases = {
      // The full-stop rule: one is appended after a last character above ".".
      {"empty message, empty box", Raised::Message, "", ""},
      {"full stop kept alone", Raised::Message, "Done.", "Done."},
      {"just a full stop", Raised::Message, ".", "."},
      {"exclamation mark", Raised::Message, "Stop!", "Stop!"},
      {"closing parenthesis", Raised::Message, "(see above)", "(see above)"},
      {"hyphen, code 45", Raised::Message, "a-", "a-"},
      {"tab at the end", Raised::Message, "tab\t", "tab\t"},
      {"space at the end", Raised::Message, "space ", "space "},
      {"question mark, code 63", Raised::Message, "Why?", "Why?."},
      {"slash, code 47", Raised::Message, "a/", "a/."},
      {"letter", Raised::Message, "Floating point overflow", "Floating point overflow."},
      {"digit", Raised::Message, "error 7", "error 7."},
      {"above 127", Raised::Message, "hiba: súlyú", "hiba: súlyú."},
      {"ends in a letter", Raised::Message, "Nincs meg", "Nincs meg."},
      {"ends in a question mark", Raised::Message, "Mi ez?", "Mi ez?."},
      {"ends in a full stop", Raised::Message, "Megvan.", "Megvan."},
      {"ends in an exclamation mark", Raised::Message, "Megvan!", "Megvan!"},
      {"ends in a parenthesis", Raised::Message, "(zárójel)", "(zárójel)"},
      {"ends in an accented letter", Raised::Message, "Kilép", "Kilép."},
      {"markup shown as typed", Raised::Message, "'<b>x</b>' is not a valid floating point value",
       "'<b>x</b>' is not a valid floating point value."},
      // The solve steps' own errors.
      {"an empty input", Raised::Conversion, "", "'' is not a valid floating point value."},
      {"a text that is no number", Raised::Conversion, "abc", "'abc' is not a valid floating point value."},
      {"division by zero", Raised::DivisionByZero, "", "Floating point division by zero."},
      {"invalid operation", Raised::InvalidOperation, "", "Invalid floating point operation."},
      {"overflow", Raised::Overflow, "", "Floating point overflow."},
      // A quote that could turn the message's direction is isolated.
      {"Hebrew letters", Raised::Conversion, "\u05E9\u05DC\u05D5\u05DD",
       "'\u2068\u05E9\u05DC\u05D5\u05DD\u2069' is not a valid floating point value."},
      {"right-to-left mark first", Raised::Conversion, "\u200F12",
       "'\u2068\u200F12\u2069' is not a valid floating point value."},
      {"right-to-left override", Raised::Conversion, "1\u202E2",
       "'\u20681\u202E2\u2069' is not a valid floating point value."},
      {"unclosed isolate", Raised::Conversion, "\u206712",
       "'\u2068\u206712\u2069' is not a valid floating point value."},
      {"left-to-right letters with a mark", Raised::Conversion, "\u200E5x",
       "'\u200E5x' is not a valid floating point value."},
      // A NUL, which a native box would stop at, shows as the symbol for null.
      {"NUL inside the quote", Raised::Conversion,
       std::string("1\0"
                   "2",
                   3),
       "'1\u24002' is not a valid floating point value."},
      // Before the message loop runs.
      {"start-up failure", Raised::Message, "Cannot create window", "Cannot create window.", true},
      {"start-up failure of the main window", Raised::Message, "cannot create the main window",
       "cannot create the main window.", true},
  };
  return cases;
}

}  // namespace kelbrin::error_box_cases
