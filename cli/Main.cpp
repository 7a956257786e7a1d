// kelbrin-solve: the puzzles and the number conversions from the command line.
//
//   kelbrin-solve [--decimal-mark=C] sajt|viztarozo|kagylok [CONTROL=TEXT]...
//   kelbrin-solve [--decimal-mark=C] parse TEXT
//   kelbrin-solve [--decimal-mark=C] format S EEEE MMMMMMMMMMMMMMMM
//   kelbrin-solve [--decimal-mark=C] round TEXT
//   kelbrin-solve [--decimal-mark=C] --batch
//   kelbrin-solve --help | --version
//
// Exit status: 0 on success, 1 when a step fails (stderr holds the error box's
// text), 2 on bad usage, 3 when writing the output (or reading a batch) failed.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Batch.h"
#include "CalcError.h"
#include "Command.h"
#include "DecimalMark.h"
#include "DecimalMarkOption.h"
#include "NumberText.h"
#include "Output.h"
#include "ProcessInterface.h"
#include "Puzzles.h"
#include "TextHolder.h"

namespace kelbrin {
namespace {

constexpr int kBadUsage = 2;

constexpr std::string_view kVersion = "kelbrin-solve " KELBRIN_VERSION "\n";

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
                     "  kelbrin-solve [--decimal-mark=C] round SZÖVEG\n"
                     "  kelbrin-solve [--decimal-mark=C] --batch\n"
                     "  kelbrin-solve --help | --version\n";
  std::string line = "A feladványok bemenetei (VEZÉRLŐ):";
  for (const Puzzle& puzzle : kPuzzles) {
    std::string entry = std::string(puzzle.name) + ":";
    for (const InputControl& input : puzzle.inputs) (entry += ' ') += input.control;
    entry += &puzzle == &kPuzzles[std::size(kPuzzles) - 1] ? "." : ";";
    if (Columns(line) + 1 + Columns(entry) > 80) {
      text += line + "\n";
      line = entry;
    } else {
      (line += ' ') += entry;
    }
  }
  return text + line + "\n" +
         "A --batch soronként egy parancsot olvas a szabványos bemenetről, szavait\n"
         "tabulátor választja el; minden parancs kimenete után egy állapotsor áll:\n"
         "=0 (siker), =1<TAB>HIBA (egy lépés hibája), =2<TAB>ÜZENET (hibás parancs).\n";
}

int BadUsage(std::string_view why) {
  Print(stderr, "kelbrin-solve: ");
  Print(stderr, why);
  Print(stderr, "\n");
  Print(stderr, Usage());
  return kBadUsage;
}

CommandOutcome Failed(const CalcError& error) {
  return {CommandOutcome::Status::Failed, ErrorBoxText(error.message())};
}

CommandOutcome Misused(std::string why) { return {CommandOutcome::Status::BadUsage, std::move(why)}; }

class StandardOutput final : public Output {
 public:
  void Write(std::string_view text) override { Print(stdout, text); }
};

bool IsInputOf(const Puzzle& puzzle, std::string_view control) {
  return std::ranges::any_of(puzzle.inputs, [control](const InputControl& input) { return input.control == control; });
}

// Each output is written the moment it is computed, one line per output control.
CommandOutcome RunPuzzle(const Puzzle& puzzle, std::span<const std::string_view> assignments, DecimalMark mark,
                         Output& out) {
  TextHolder controls(puzzle.inputs);
  for (std::string_view assignment : assignments) {
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || !IsInputOf(puzzle, assignment.substr(0, equals)))
      return Misused("nem bemenete ennek a feladványnak: " + std::string(assignment));
    controls.SetText(assignment.substr(0, equals), assignment.substr(equals + 1));
  }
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

void PutHex(char* at, uint64_t value, int digits) {
  for (int i = digits - 1; i >= 0; --i, value >>= 4) at[i] = "0123456789ABCDEF"[value & 0xF];
}

// "S EEEE MMMMMMMMMMMMMMMM": the sign bit, the exponent field and the significand in hexadecimal.
void WriteBits(Extended80Bits bits, Output& out) {
  char text[24];
  text[0] = static_cast<char>('0' + (bits.signExponent >> 15));
  text[1] = text[6] = ' ';
  PutHex(text + 2, bits.signExponent & kExponentFieldMax, 4);
  PutHex(text + 7, bits.significand, 16);
  text[23] = '\n';
  out.Write(std::string_view(text, sizeof text));
}

CommandOutcome RunParse(std::string_view text, DecimalMark mark, Output& out) {
  try {
    WriteBits(ParseNumberText(text, mark).Bits(), out);
  } catch (const CalcError& error) {
    return Failed(error);
  }
  return {};
}

template <typename T>
std::optional<T> ParseHex(std::string_view text, size_t digits) {
  T value{};
  if (text.size() != digits) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

CommandOutcome RunFormat(std::string_view sign, std::string_view exponent, std::string_view significand,
                         DecimalMark mark, Output& out) {
  const auto exponentField = ParseHex<uint16_t>(exponent, 4);
  const auto significandField = ParseHex<uint64_t>(significand, 16);
  if ((sign != "0" && sign != "1") || !exponentField || *exponentField > kExponentFieldMax || !significandField)
    return Misused("a format után előjelbit (0 vagy 1), 4 és 16 hexadecimális számjegy áll");
  const auto signExponent = static_cast<uint16_t>((sign == "1" ? kSignBit : 0) | *exponentField);
  char text[kMaxNumberTextSize + 1];
  const size_t size = FormatNumberText(Extended80::FromBits(signExponent, *significandField), mark, text);
  text[size] = '\n';
  out.Write(std::string_view(text, size + 1));
  return {};
}

CommandOutcome RunRound(std::string_view text, DecimalMark mark, Output& out) {
  try {
    out.Write(FormatIntegerText(RoundNumber(ParseNumberText(text, mark))) + "\n");
  } catch (const CalcError& error) {
    return Failed(error);
  }
  return {};
}

}  // namespace

CommandOutcome RunCommand(std::span<const std::string_view> words, DecimalMark mark, Output& out) {
  if (words.empty()) return Misused("hiányzik a parancs");
  const std::string_view command = words[0];
  const auto operands = words.subspan(1);
  for (const Puzzle& puzzle : kPuzzles)
    if (command == puzzle.name) return RunPuzzle(puzzle, operands, mark, out);
  if (command == "parse" && operands.size() == 1) return RunParse(operands[0], mark, out);
  if (command == "round" && operands.size() == 1) return RunRound(operands[0], mark, out);
  if (command == "format" && operands.size() == 3) return RunFormat(operands[0], operands[1], operands[2], mark, out);
  return Misused("ismeretlen parancs vagy rossz számú paraméter: " + std::string(command));
}

namespace {

int RunSingleCommand(std::span<const std::string_view> words, DecimalMark mark) {
  StandardOutput out;
  const CommandOutcome outcome = RunCommand(words, mark, out);
  switch (outcome.status) {
    case CommandOutcome::Status::Solved:
      break;
    case CommandOutcome::Status::Failed:
      std::fflush(stdout);
      Print(stderr, outcome.message);
      Print(stderr, "\n");
      break;
    case CommandOutcome::Status::BadUsage:
      BadUsage(outcome.message);
      break;
  }
  return static_cast<int>(outcome.status);
}

// The options come before the command's words; --help and --version answer at once.
int Run(std::span<const std::string_view> args) {
  DecimalMark mark = UserLocaleDecimalMark();
  bool batch = false;
  constexpr std::string_view kMarkOption = "--decimal-mark=";
  for (; !args.empty() && args[0].starts_with("--"); args = args.subspan(1)) {
    const std::string_view option = args[0];
    if (option == "--help") {
      Print(stdout, Usage());
      return 0;
    }
    if (option == "--version") {
      Print(stdout, kVersion);
      return 0;
    }
    if (option == "--batch") {
      batch = true;
    } else if (option.starts_with(kMarkOption)) {
      auto parsed = ParseDecimalMarkOption(option.substr(kMarkOption.size()));
      if (const std::string* why = std::get_if<std::string>(&parsed)) return BadUsage(*why);
      mark = std::get<DecimalMark>(parsed);
    } else {
      return BadUsage("ismeretlen kapcsoló: " + std::string(option));
    }
  }
  if (batch) return args.empty() ? RunStandardBatch(mark, RunCommand) : BadUsage("a --batch után nem áll parancs");
  return RunSingleCommand(args, mark);
}

// Lines held in stdio's buffer meet a full disk only when they are written out,
// and a failure reported as success would lose them silently.
int WithStandardOutputWritten(int status) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  std::fprintf(stderr, "kelbrin-solve: nem sikerült írni a kimenetre: %s\n", std::strerror(errno));
  return kReadOrWriteFailed;
}

}  // namespace
}  // namespace kelbrin

int main(int argc, char** argv) {
  kelbrin::UseBinaryStandardStreams();
  const std::vector<std::string> arguments = kelbrin::ProgramArguments(argc, argv);
  const std::vector<std::string_view> args(arguments.begin(), arguments.end());
  return kelbrin::WithStandardOutputWritten(kelbrin::Run(args));
}
