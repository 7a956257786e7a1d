/*
 * Holds the command table as a compile-time constant, one row per puzzle and then the fixed rows,
 * and derives lookup, dispatch and usage text from it. Words of a command go through RunCommand;
 * an option goes through ModeNamed and then RunMode. Which of the two may run a row is decided by
 * the kind of function its variant holds. The table's rules are asserted at compile time, so a row
 * that breaks them does not build.
 */
#include "Commands.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "CommandOperations.h"
#include "Modes.h"
#include "Puzzles.h"
#include "Utf8.h"

namespace kelbrin {
namespace {

constexpr std::string_view kMarkOption = "[--decimal-mark=C] ";
constexpr std::string_view kPuzzleWords = " [VEZÉRLŐ=SZÖVEG]...";

// Counts bytes, not characters, with one "|" fewer than there are puzzles: three names of 4, 9 and
// 7 bytes take 20 + 2. It must agree with what the initializer below puts: too small a size fails
// to compile, too large a one leaves zero bytes in the usage line.
consteval size_t PuzzleSynopsisSize() {
  size_t size = kMarkOption.size() + std::size(kPuzzles) - 1 + kPuzzleWords.size();
  for (const Puzzle& puzzle : kPuzzles) size += puzzle.name.size();
  return size;
}

// The puzzles share one line: "[--decimal-mark=C] sajt|viztarozo|kagylok [VEZÉRLŐ=SZÖVEG]...".
constexpr std::array<char, PuzzleSynopsisSize()> kPuzzleSynopsisText = [] {
  std::array<char, PuzzleSynopsisSize()> text{};
  auto at = text.begin();
  const auto put = [&at](std::string_view part) { at = std::ranges::copy(part, at).out; };
  put(kMarkOption);
  for (const Puzzle& puzzle : kPuzzles) {
    if (&puzzle != std::begin(kPuzzles)) put("|");
    put(puzzle.name);
  }
  put(kPuzzleWords);
  return text;
}();
// The array has no terminating zero, so the view carries its length.
constexpr std::string_view kPuzzleSynopsis(kPuzzleSynopsisText.data(), kPuzzleSynopsisText.size());

// A table row holds a plain function pointer, which cannot capture a puzzle; the index is
// therefore a template argument, giving each puzzle its own function.
template <size_t I>
CommandOutcome RunPuzzleNumbered(std::span<const std::string_view> assignments, DecimalMark mark, Output& out) {
  return RunPuzzle(kPuzzles[I], assignments, mark, out);
}

// The pack expands to one row per puzzle, in the order of the puzzle table. In the other rows the
// function's signature picks the variant's alternative: three parameters make a words operation,
// two make a mode.
template <size_t... I>
consteval auto CommandTable(std::index_sequence<I...>) {
  return std::to_array<Command>({
      {kPuzzles[I].name, kAnyWordCount, kPuzzleSynopsis, WordsOperation{RunPuzzleNumbered<I>}}...,
      {"parse", 1, "[--decimal-mark=C] parse SZÖVEG", RunParse},
      {"format", 3, "[--decimal-mark=C] format S EEEE MMMMMMMMMMMMMMMM", RunFormat},
      {"round", 1, "[--decimal-mark=C] round SZÖVEG", RunRound},
      {"--batch", 0, "[--decimal-mark=C] --batch", RunBatchMode},
      {"--help", kAnyWordCount, "--help | --version", PrintUsage},
      {"--version", kAnyWordCount, "--help | --version", PrintVersion},
  });
}

constexpr auto kCommands = CommandTable(std::make_index_sequence<std::size(kPuzzles)>());

constexpr bool IsMode(const Command& command) { return std::holds_alternative<ModeOperation>(command.operation); }

// What dispatch and the usage text rely on: names are unique and each shows in
// its line of the usage; exactly the modes' names are options, as only options
// can select them; a mode takes no words or any; a line is shared by neighbours.
consteval bool IsConsistent() {
  for (size_t i = 0; i < kCommands.size(); ++i) {
    const Command& command = kCommands[i];
    if (command.synopsis.find(command.name) == std::string_view::npos) return false;
    if (command.name.starts_with("--") != IsMode(command)) return false;
    if (IsMode(command) && command.wordCount != 0 && command.wordCount != kAnyWordCount) return false;
    for (size_t j = i + 1; j < kCommands.size(); ++j) {
      if (kCommands[j].name == command.name) return false;
      // Finds a line that resumes after a break: with synopses A, B, A the third row equals the
      // first but not its predecessor, while A, A, B passes.
      if (j > i + 1 && kCommands[j].synopsis == command.synopsis && kCommands[j - 1].synopsis != command.synopsis)
        return false;
    }
  }
  return true;
}
static_assert(IsConsistent());

// The pointer leads into the constant table, so it stays valid for the whole run.
const Command* CommandNamed(std::string_view name) {
  const auto found = std::ranges::find(kCommands, name, &Command::name);
  return found == kCommands.end() ? nullptr : &*found;
}

// Characters, not bytes.
size_t Columns(std::string_view text) { return DecodeUtf8(text).size(); }

// The puzzles' inputs from the puzzle table, wrapped at 80 columns, a puzzle never split.
std::string PuzzleInputs() {
  std::string text, line = "A feladványok bemenetei (VEZÉRLŐ):";
  for (const Puzzle& puzzle : kPuzzles) {
    std::string entry = std::string(puzzle.name) + ":";
    for (const InputControl& input : puzzle.inputs) (entry += ' ') += input.control;
    // The last puzzle is recognised by its address, so the loop must go by reference.
    entry += &puzzle == std::end(kPuzzles) - 1 ? "." : ";";
    // The 1 is the joining space: a line of 60 columns takes an entry of 19 but not one of 20. An
    // entry wider than 80 still gets a line of its own.
    if (Columns(line) + 1 + Columns(entry) > 80) {
      text += line + "\n";
      line = entry;
    } else {
      (line += ' ') += entry;
    }
  }
  return text + line + "\n";
}

}  // namespace

const Command* ModeNamed(std::string_view option) {
  const Command* command = CommandNamed(option);
  return command && IsMode(*command) ? command : nullptr;
}

CommandOutcome RunCommand(std::span<const std::string_view> words, DecimalMark mark, Output& out) {
  if (words.empty()) return Misused("hiányzik a parancs");
  const auto operands = words.subspan(1);
  const Command* command = CommandNamed(words[0]);
  // Null for a mode as well as for an unknown name, so both get the same refusal. It is tested
  // first below, which keeps the word count from being read through a null command.
  const WordsOperation* run = command ? std::get_if<WordsOperation>(&command->operation) : nullptr;
  if (!run || (command->wordCount != kAnyWordCount && operands.size() != static_cast<size_t>(command->wordCount)))
    return Misused("ismeretlen parancs vagy rossz számú paraméter: " + std::string(words[0]));
  return (*run)(operands, mark, out);
}

// The row must hold a mode, as those from ModeNamed do; std::get throws for any other.
int RunMode(const Command& mode, std::span<const std::string_view> words, DecimalMark mark) {
  if (mode.wordCount == 0 && !words.empty()) return BadUsage("a " + std::string(mode.name) + " után nem áll parancs");
  return std::get<ModeOperation>(mode.operation)(words, mark);
}

std::string Usage() {
  std::string text = "Használat:\n";
  // Comparing with the previous row alone is enough to show a shared line once, because
  // IsConsistent keeps such rows together.
  for (size_t i = 0; i < kCommands.size(); ++i)
    if (i == 0 || kCommands[i].synopsis != kCommands[i - 1].synopsis)
      ((text += "  kelbrin-solve ") += kCommands[i].synopsis) += '\n';
  return text + PuzzleInputs() +
         "A --batch soronként egy parancsot olvas a szabványos bemenetről, szavait\n"
         "tabulátor választja el; minden parancs kimenete után egy állapotsor áll:\n"
         "=0 (siker), =1<TAB>HIBA (egy lépés hibája), =2<TAB>ÜZENET (hibás parancs).\n";
}

}  // namespace kelbrin
