#pragma once
// kelbrin-solve's commands, each described once (Commands.cpp): the word that
// selects it, how many words follow, its line of the usage text and its
// operation. The dispatch of a command line and of a batch line, and the usage
// text that --help and every usage error print, are made from that table; the
// puzzles' rows come from the puzzle table.
//
// Most commands run on words: those after the options on the command line, or
// one batch line's, which is answered just as the single command is. A mode is
// selected by an option and is the whole run of the process (--batch, --help,
// --version); a batch line cannot name one.

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "CommandOutcome.h"
#include "DecimalMark.h"
#include "Output.h"

namespace kelbrin {

// A mode is given the words after the options, and gives the process's exit status.
using ModeOperation = int (*)(std::span<const std::string_view> words, DecimalMark mark);

inline constexpr int kAnyWordCount = -1;

struct Command {
  std::string_view name;  // a command's first word; for a mode its option, "--" and a name
  // How many words follow the name: an exact count or kAnyWordCount.
  int wordCount;
  // Its line of the usage text after the program's name. Rows that share a line
  // are neighbours in the table, and the line is shown once.
  std::string_view synopsis;
  std::variant<WordsOperation, ModeOperation> operation;
};

// A mode that takes any words answers the moment its option is read, whatever
// follows, options too; one that takes none still reads the options after it
// (--batch --decimal-mark=,).
constexpr bool AnswersAtOnce(const Command& mode) { return mode.wordCount == kAnyWordCount; }

// The mode an option selects; null when it selects none.
const Command* ModeNamed(std::string_view option);

// Runs the command that the first word names: kBadUsage when none does, or when
// it takes another number of words.
CommandOutcome RunCommand(std::span<const std::string_view> words, DecimalMark mark, Output& out);

// Runs a mode with the words after the options, which one that takes none refuses.
int RunMode(const Command& mode, std::span<const std::string_view> words, DecimalMark mark);

// Every synopsis line, the puzzles' inputs and the batch's status lines.
std::string Usage();

}  // namespace kelbrin
