/*
 * Builds an error's message once, at construction, from its kind and quoted text, and ends a
 * message with a full stop where needed.
 */
#include "CalcError.h"

namespace kelbrin {

// MessageQuoting reads kind_, so the class must declare kind_ ahead of message_.
CalcError::CalcError(Kind kind, std::string_view quoted)
    : kind_(kind), quoted_(quoted), message_(MessageQuoting(quoted)) {}

CalcError CalcError::Conversion(std::string_view text) { return CalcError(Kind::Conversion, text); }

std::string CalcError::MessageQuoting(std::string_view quote) const {
  switch (kind_) {
    case Kind::Conversion: {
      std::string message;
      message.reserve(quote.size() + 40);
      message += '\'';
      message += quote;
      message += "' is not a valid floating point value";
      return message;
    }
    case Kind::InvalidOperation:
      return "Invalid floating point operation";
    case Kind::DivisionByZero:
      return "Floating point division by zero";
    case Kind::Overflow:
      break;
  }
  return "Floating point overflow";
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // A final '!' or '.' is not above '.', so nothing is added; the cast makes UTF-8 bytes from 0x80
  // up count as above.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace kelbrin
