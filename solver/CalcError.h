#pragma once
// The error a solve step raises: its kind, for a conversion the text it could
// not read, and the message the user is shown, built from the two.

#include <exception>
#include <string>
#include <string_view>

namespace kelbrin {

class CalcError : public std::exception {
 public:
  enum class Kind { Conversion, InvalidOperation, DivisionByZero, Overflow };

  // "'<text>' is not a valid floating point value", the text quoted whole.
  static CalcError Conversion(std::string_view text);
  // The arithmetic faults, each with its fixed message.
  static CalcError InvalidOperation() { return CalcError(Kind::InvalidOperation, {}); }
  static CalcError DivisionByZero() { return CalcError(Kind::DivisionByZero, {}); }
  static CalcError Overflow() { return CalcError(Kind::Overflow, {}); }

  Kind kind() const { return kind_; }
  // The text a conversion error quotes; empty for an arithmetic fault.
  const std::string& quotedText() const { return quoted_; }
  // The message with `quote` standing where the quoted text stands; for an
  // arithmetic fault, the message itself.
  std::string MessageQuoting(std::string_view quote) const;
  // The whole message; a quoted text may hold a NUL byte, which cuts what() short.
  const std::string& message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  CalcError(Kind kind, std::string_view quoted);

  Kind kind_;
  std::string quoted_;
  std::string message_;
};

// The text an error box shows for `message`: a full stop is appended when the
// message is not empty and its last character's code is above that of ".".
// Works on UTF-8 as well: the last byte of any multi-byte character is above 127.
std::string ErrorBoxText(std::string_view message);

}  // namespace kelbrin
