#pragma once
// What became of one command of kelbrin-solve: the words that follow the options
// on the command line, or the tab-separated words of one batch line.

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "DecimalMark.h"
#include "ExitStatus.h"
#include "Output.h"

namespace kelbrin {

struct CommandOutcome {
  // kSolved, kStepFailed or kBadUsage: a command reads and writes no stream of its own.
  ExitStatus status = kSolved;
  // kStepFailed: the text the window's error box would show; kBadUsage: what is wrong.
  std::string message;
};

inline CommandOutcome Misused(std::string why) { return {kBadUsage, std::move(why)}; }

// Runs on words, a command line's or a batch line's (RunCommand) or those after
// a command's name (a command's own operation), writing each result line to
// `out` the moment it is computed; every number is read and written with `mark`.
using WordsOperation = CommandOutcome (*)(std::span<const std::string_view> words, DecimalMark mark, Output& out);

}  // namespace kelbrin
