#include "CalcError.h"

#include <stdexcept>

namespace kelbrin {

CalcError CalcError::Conversion(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 40);
  message += '\'';
  message += text;
  message += "' is not a valid floating point value";
  return CalcError(Kind::Conversion, message);
}

CalcError CalcError::Arithmetic(Kind kind) {
  switch (kind) {
    case Kind::InvalidOperation:
      return CalcError(kind, "Invalid floating point operation");
    case Kind::DivisionByZero:
      return CalcError(kind, "Floating point division by zero");
    case Kind::Overflow:
      return CalcError(kind, "Floating point overflow");
    case Kind::Conversion:
      break;
  }
  throw std::logic_error("CalcError::Arithmetic takes an arithmetic kind");
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace kelbrin
