#pragma once
// The error a solve step raises: its kind and the message the user is shown.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace kelbrin {

class CalcError : public std::exception {
 public:
  enum class Kind { Conversion, InvalidOperation, DivisionByZero, Overflow };

  CalcError(Kind kind, std::string message) : kind_(kind), message_(std::move(message)) {}

  // "'<text>' is not a valid floating point value", the text quoted whole.
  static CalcError Conversion(std::string_view text);
  // The fixed message of an arithmetic fault.
  static CalcError Arithmetic(Kind kind);

  Kind kind() const { return kind_; }
  // The whole message; a quoted text may hold a NUL byte, which cuts what() short.
  const std::string& message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  Kind kind_;
  std::string message_;
};

// The text an error box shows for `message`: a full stop is appended when the
// message is not empty and its last character's code is above that of ".".
// Works on UTF-8 as well: the last byte of any multi-byte character is above 127.
std::string ErrorBoxText(std::string_view message);

}  // namespace kelbrin
