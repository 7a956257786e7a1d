#pragma once
// The error a solve step raises: its kind and the message the user is shown.

#include <stdexcept>
#include <string>
#include <string_view>

namespace kelbrin {

class CalcError : public std::runtime_error {
 public:
  enum class Kind { Conversion, InvalidOperation, DivisionByZero, Overflow };

  CalcError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

  // "'<text>' is not a valid floating point value", the text quoted whole.
  static CalcError Conversion(std::string_view text);
  // The fixed message of an arithmetic fault.
  static CalcError Arithmetic(Kind kind);

  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// The text an error box shows for `message`: a full stop is appended when the
// message is not empty and its last character's code is above that of ".".
// Works on UTF-8 as well: the last byte of any multi-byte character is above 127.
std::string ErrorBoxText(std::string_view message);

}  // namespace kelbrin
