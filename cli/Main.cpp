// kelbrin-solve: the puzzles and the number conversions from the command line.
//
//   kelbrin-solve [--decimal-mark=C] sajt|viztarozo|kagylok [CONTROL=TEXT]...
//   kelbrin-solve [--decimal-mark=C] parse TEXT
//   kelbrin-solve [--decimal-mark=C] format S EEEE MMMMMMMMMMMMMMMM
//   kelbrin-solve [--decimal-mark=C] round TEXT
//
// Exit status: 0 on success, 1 when a step fails (stderr holds the error box's
// text), 2 on bad usage.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CalcError.h"
#include "DecimalMark.h"
#include "NumberText.h"
#include "Puzzles.h"
#include "TextHolder.h"

namespace kelbrin {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

void Print(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

// Characters, not bytes: a UTF-8 text has one lead byte per character.
size_t Columns(std::string_view text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The puzzles' names and inputs come from the puzzle table; the list of inputs
// is wrapped at 80 columns, a puzzle never split.
std::string Usage() {
  std::string names;
  for (const Puzzle& puzzle : kPuzzles) (names.empty() ? names : names += '|') += puzzle.name;
  std::string text = "Használat:\n  kelbrin-solve [--decimal-mark=C] " + names + " [VEZÉRLŐ=SZÖVEG]...\n"
                     "  kelbrin-solve [--decimal-mark=C] parse SZÖVEG\n"
                     "  kelbrin-solve [--decimal-mark=C] format S EEEE MMMMMMMMMMMMMMMM\n"
                     "  kelbrin-solve [--decimal-mark=C] round SZÖVEG\n";
  std::string line = "A feladványok bemenetei (VEZÉRLŐ):";
  for (const Puzzle& puzzle : kPuzzles) {
    std::string entry = std::string(puzzle.name) + ":";
    for (const InputControl& input : puzzle.inputs) entry += " " + std::string(input.control);
    entry += &puzzle == &kPuzzles[std::size(kPuzzles) - 1] ? "." : ";";
    if (Columns(line) + 1 + Columns(entry) > 80) {
      text += line + "\n";
      line = entry;
    } else {
      line += " " + entry;
    }
  }
  return text + line + "\n";
}

int BadUsage(std::string_view why) {
  Print(stderr, "kelbrin-solve: ");
  Print(stderr, why);
  Print(stderr, "\n");
  Print(stderr, Usage());
  return kBadUsage;
}

int Failed(const CalcError& error) {
  std::fflush(stdout);
  Print(stderr, ErrorBoxText(error.message()));
  Print(stderr, "\n");
  return kFailed;
}

bool IsInputOf(const Puzzle& puzzle, std::string_view control) {
  return std::ranges::any_of(puzzle.inputs, [control](const InputControl& input) { return input.control == control; });
}

void PrintLine(std::string_view control, std::string_view text) {
  Print(stdout, control);
  Print(stdout, "\t");
  Print(stdout, text);
  Print(stdout, "\n");
}

// Each output is printed the moment it is written, one line per output control.
int RunPuzzle(const Puzzle& puzzle, std::span<const std::string_view> assignments, DecimalMark mark) {
  TextHolder controls(puzzle.inputs);
  for (std::string_view assignment : assignments) {
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || !IsInputOf(puzzle, assignment.substr(0, equals)))
      return BadUsage("nem bemenete ennek a feladványnak: " + std::string(assignment));
    controls.SetText(assignment.substr(0, equals), assignment.substr(equals + 1));
  }
  controls.OnWrite(PrintLine);
  try {
    puzzle.solve(controls, mark);
  } catch (const CalcError& error) {
    return Failed(error);
  }
  return 0;
}

int RunParse(std::string_view text, DecimalMark mark) {
  try {
    const Extended80Bits bits = ParseNumberText(text, mark).Bits();
    std::printf("%u %04X %016llX\n", bits.signExponent >> 15, bits.signExponent & kExponentFieldMax,
                static_cast<unsigned long long>(bits.significand));
  } catch (const CalcError& error) {
    return Failed(error);
  }
  return 0;
}

template <typename T>
std::optional<T> ParseHex(std::string_view text, size_t digits) {
  T value{};
  if (text.size() != digits) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int RunFormat(std::string_view sign, std::string_view exponent, std::string_view significand,
              DecimalMark mark) {
  const auto exponentField = ParseHex<uint16_t>(exponent, 4);
  const auto significandField = ParseHex<uint64_t>(significand, 16);
  if ((sign != "0" && sign != "1") || !exponentField || *exponentField > kExponentFieldMax || !significandField)
    return BadUsage("a format után előjelbit (0 vagy 1), 4 és 16 hexadecimális számjegy áll");
  const auto signExponent = static_cast<uint16_t>((sign == "1" ? kSignBit : 0) | *exponentField);
  Print(stdout, FormatNumberText(Extended80::FromBits(signExponent, *significandField), mark));
  Print(stdout, "\n");
  return 0;
}

int RunRound(std::string_view text, DecimalMark mark) {
  try {
    Print(stdout, FormatIntegerText(RoundNumber(ParseNumberText(text, mark))));
    Print(stdout, "\n");
  } catch (const CalcError& error) {
    return Failed(error);
  }
  return 0;
}

int Run(std::span<const std::string_view> args) {
  DecimalMark mark = UserLocaleDecimalMark();
  constexpr std::string_view kMarkOption = "--decimal-mark=";
  if (!args.empty() && args[0].starts_with(kMarkOption)) {
    const std::optional<DecimalMark> given = DecimalMark::FromUtf8(args[0].substr(kMarkOption.size()));
    if (!given) return BadUsage("a --decimal-mark után pontosan egy karakter áll");
    mark = *given;
    args = args.subspan(1);
  }
  if (args.empty()) return BadUsage("hiányzik a parancs");
  const std::string_view command = args[0];
  const auto operands = args.subspan(1);
  for (const Puzzle& puzzle : kPuzzles)
    if (command == puzzle.name) return RunPuzzle(puzzle, operands, mark);
  if (command == "parse" && operands.size() == 1) return RunParse(operands[0], mark);
  if (command == "round" && operands.size() == 1) return RunRound(operands[0], mark);
  if (command == "format" && operands.size() == 3) return RunFormat(operands[0], operands[1], operands[2], mark);
  return BadUsage("ismeretlen parancs vagy rossz számú paraméter: " + std::string(command));
}

}  // namespace
}  // namespace kelbrin

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return kelbrin::Run(args);
}
