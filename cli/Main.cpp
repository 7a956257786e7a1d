// kelbrin-solve: the puzzles and the number conversions from the command line.
//
//   kelbrin-solve [--decimal-mark=C] sajt|viztarozo|kagylok [CONTROL=TEXT]...
//   kelbrin-solve [--decimal-mark=C] parse TEXT
//   kelbrin-solve [--decimal-mark=C] format S EEEE MMMMMMMMMMMMMMMM
//   kelbrin-solve [--decimal-mark=C] round TEXT
//
// Exit status: 0 on success, 1 when a step fails (stderr holds the error box's
// text), 2 on bad usage.

#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CalcError.h"
#include "DecimalMark.h"
#include "NumberText.h"
#include "ProcessInterface.h"
#include "Solvers.h"

namespace kelbrin {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

constexpr std::string_view kUsage =
    "Használat:\n"
    "  kelbrin-solve [--decimal-mark=C] sajt|viztarozo|kagylok [VEZÉRLŐ=SZÖVEG]...\n"
    "  kelbrin-solve [--decimal-mark=C] parse SZÖVEG\n"
    "  kelbrin-solve [--decimal-mark=C] format S EEEE MMMMMMMMMMMMMMMM\n"
    "  kelbrin-solve [--decimal-mark=C] round SZÖVEG\n"
    "A feladványok bemenetei (VEZÉRLŐ): sajt: Edit1 Edit2 Edit3;\n"
    "viztarozo: Edit5 Edit6 Edit7 Edit8 Edit10 Edit13; kagylok: Edit14.\n";

void Print(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

int BadUsage(std::string_view why) {
  Print(stderr, "kelbrin-solve: ");
  Print(stderr, why);
  Print(stderr, "\n");
  Print(stderr, kUsage);
  return kBadUsage;
}

int Failed(const CalcError& error) {
  std::fflush(stdout);
  Print(stderr, ErrorBoxText(error.message()));
  Print(stderr, "\n");
  return kFailed;
}

// The controls of one puzzle: its inputs, and each output also written as a line.
class CommandLineControls : public ControlTexts {
 public:
  explicit CommandLineControls(std::span<const InputText> inputs) {
    for (const InputText& input : inputs) texts_.emplace(input.control, input.text);
  }
  bool SetInput(std::string_view control, std::string_view text) {
    const auto found = texts_.find(control);
    if (found == texts_.end()) return false;
    found->second = text;
    return true;
  }
  std::string Text(std::string_view control) const override {
    const auto found = texts_.find(control);
    return found == texts_.end() ? std::string() : found->second;
  }
  void SetText(std::string_view control, std::string_view text) override {
    texts_.insert_or_assign(std::string(control), std::string(text));
    Print(stdout, control);
    Print(stdout, "\t");
    Print(stdout, text);
    Print(stdout, "\n");
  }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

struct Puzzle {
  std::string_view name;
  void (*solve)(ControlTexts&);
  std::span<const InputText> inputs;
};

constexpr Puzzle kPuzzles[] = {
    {"sajt", SolveCheese, kCheeseInputs},
    {"viztarozo", SolveReservoir, kReservoirInputs},
    {"kagylok", SolveShells, kShellsInputs},
};

int RunPuzzle(const Puzzle& puzzle, std::span<const std::string_view> assignments) {
  CommandLineControls controls(puzzle.inputs);
  for (std::string_view assignment : assignments) {
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos ||
        !controls.SetInput(assignment.substr(0, equals), assignment.substr(equals + 1)))
      return BadUsage("nem bemenete ennek a feladványnak: " + std::string(assignment));
  }
  try {
    puzzle.solve(controls);
  } catch (const CalcError& error) {
    return Failed(error);
  }
  return 0;
}

int RunParse(std::string_view text) {
  try {
    const Extended80Bits bits = ParseNumberText(text).Bits();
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

int RunFormat(std::string_view sign, std::string_view exponent, std::string_view significand) {
  const auto exponentField = ParseHex<uint16_t>(exponent, 4);
  const auto significandField = ParseHex<uint64_t>(significand, 16);
  if ((sign != "0" && sign != "1") || !exponentField || *exponentField > kExponentFieldMax || !significandField)
    return BadUsage("a format után előjelbit (0 vagy 1), 4 és 16 hexadecimális számjegy áll");
  const auto signExponent = static_cast<uint16_t>((sign == "1" ? 0x8000 : 0) | *exponentField);
  Print(stdout, FormatNumberText(Extended80::FromBits(signExponent, *significandField)));
  Print(stdout, "\n");
  return 0;
}

int RunRound(std::string_view text) {
  try {
    Print(stdout, FormatIntegerText(RoundNumber(ParseNumberText(text))));
    Print(stdout, "\n");
  } catch (const CalcError& error) {
    return Failed(error);
  }
  return 0;
}

int Run(std::span<const std::string_view> args) {
  SetDecimalMark(UserLocaleDecimalMark());
  constexpr std::string_view kMarkOption = "--decimal-mark=";
  if (!args.empty() && args[0].starts_with(kMarkOption)) {
    const std::optional<DecimalMark> mark = DecimalMark::FromUtf8(args[0].substr(kMarkOption.size()));
    if (!mark) return BadUsage("a --decimal-mark után pontosan egy karakter áll");
    SetDecimalMark(*mark);
    args = args.subspan(1);
  }
  if (args.empty()) return BadUsage("hiányzik a parancs");
  const std::string_view command = args[0];
  const auto operands = args.subspan(1);
  for (const Puzzle& puzzle : kPuzzles)
    if (command == puzzle.name) return RunPuzzle(puzzle, operands);
  if (command == "parse" && operands.size() == 1) return RunParse(operands[0]);
  if (command == "round" && operands.size() == 1) return RunRound(operands[0]);
  if (command == "format" && operands.size() == 3) return RunFormat(operands[0], operands[1], operands[2]);
  return BadUsage("ismeretlen parancs vagy rossz számú paraméter: " + std::string(command));
}

}  // namespace
}  // namespace kelbrin

int main(int argc, char** argv) {
  kelbrin::UseBinaryStandardStreams();
  const std::vector<std::string> arguments = kelbrin::ProgramArguments(argc, argv);
  const std::vector<std::string_view> args(arguments.begin(), arguments.end());
  return kelbrin::Run(args);
}
