/*
 * Carries out the puzzle and number commands on words that the dispatcher has already split. Each
 * operation turns its words into library values, computes, and hands finished lines to the output
 * it was given. Malformed words end in a usage outcome before a result line is computed, and the
 * steps that run in a try block turn a CalcError into a failed outcome. Operands are indexed
 * without a length check, so the word count must have been matched first.
 */
#include "CommandOperations.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "CalcError.h"
#include "NumberText.h"
#include "TextHolder.h"

namespace kelbrin {
namespace {

CommandOutcome Failed(const CalcError& error) { return {kStepFailed, ErrorBoxText(error.message())}; }

bool IsInputOf(const Puzzle& puzzle, std::string_view control) {
  return std::any_of(puzzle.inputs.begin(), puzzle.inputs.end(),
                     [control](const InputControl& input) { return input.control == control; });
}

// Fills from the last digit backwards, four bits a round, so leading zeros are kept: 0x1F in 4
// digits gives "001F".
void PutHex(char* at, uint64_t value, int digits) {
  for (int i = digits - 1; i >= 0; --i, value >>= 4) at[i] = "0123456789ABCDEF"[value & 0xF];
}

// "S EEEE MMMMMMMMMMMMMMMM": the sign bit, the exponent field and the significand in hexadecimal.
void WriteBits(Extended80Bits bits, Output& out) {
  // One sign digit, a space, 4 digits, a space, 16 digits and a newline make 24; there is no
  // terminating zero, so the size goes along.
  char text[24];
  text[0] = static_cast<char>('0' + (bits.signExponent >> 15));
  text[1] = text[6] = ' ';
  PutHex(text + 2, bits.signExponent & kExponentFieldMax, 4);
  PutHex(text + 7, bits.significand, 16);
  text[23] = '\n';
  out.Write(std::string_view(text, sizeof text));
}

// The whole text must be consumed: "0x12" has four characters but stops at the "x" and is refused.
template <typename T>
std::optional<T> ParseHex(std::string_view text, size_t digits) {
  T value{};
  if (text.size() != digits) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

CommandOutcome RunPuzzle(const Puzzle& puzzle, std::span<const std::string_view> assignments, DecimalMark mark,
                         Output& out) {
  TextHolder controls(puzzle.inputs);
  for (std::string_view assignment : assignments) {
    const size_t equals = assignment.find('=');
    // Splits at the first "=", so the text itself may hold more of them or be empty.
    if (equals == std::string_view::npos || !IsInputOf(puzzle, assignment.substr(0, equals)))
      return Misused("nem bemenete ennek a feladványnak: " + std::string(assignment));
    controls.SetText(assignment.substr(0, equals), assignment.substr(equals + 1));
  }
  // Lines handed on before a later step throws are not taken back.
  controls.OnWrite([&out](std::string_view control, std::string_view text) {
    out.Write(control);
    out.Write("\t");
    out.Write(text);
    out.Write("\n");
  });
  try {
    puzzle.solve(controls, mark);
  } catch (const CalcError& error) {
    return Failed(error);
  }
  return {};
}

CommandOutcome RunParse(std::span<const std::string_view> operands, DecimalMark mark, Output& out) {
  try {
    WriteBits(ParseNumberText(operands[0], mark).Bits(), out);
  } catch (const CalcError& error) {
    return Failed(error);
  }
  return {};
}

CommandOutcome RunFormat(std::span<const std::string_view> operands, DecimalMark mark, Output& out) {
  const std::string_view sign = operands[0];
  const auto exponentField = ParseHex<uint16_t>(operands[1], 4);
  const auto significandField = ParseHex<uint64_t>(operands[2], 16);
  // The range check keeps the exponent field clear of the sign bit that is merged in next.
  if ((sign != "0" && sign != "1") || !exponentField || *exponentField > kExponentFieldMax || !significandField)
    return Misused("a format után előjelbit (0 vagy 1), 4 és 16 hexadecimális számjegy áll");
  const auto signExponent = static_cast<uint16_t>((sign == "1" ? kSignBit : 0) | *exponentField);
  // One more byte than the longest number text, for the newline.
  char text[kMaxNumberTextSize + 1];
  const size_t size = FormatNumberText(Extended80::FromBits(signExponent, *significandField), mark, text);
  text[size] = '\n';
  out.Write(std::string_view(text, size + 1));
  return {};
}

CommandOutcome RunRound(std::span<const std::string_view> operands, DecimalMark mark, Output& out) {
  try {
    out.Write(FormatIntegerText(RoundNumber(ParseNumberText(operands[0], mark))) + "\n");
  } catch (const CalcError& error) {
    return Failed(error);
  }
  return {};
}

}  // namespace kelbrin
