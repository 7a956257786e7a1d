#pragma once
// One command of kelbrin-solve: the words that follow the options on the command
// line, or the tab-separated words of one batch line, and what became of it.

#include <span>
#include <string>
#include <string_view>

#include "DecimalMark.h"
#include "Output.h"

namespace kelbrin {

struct CommandOutcome {
  // The values are the single command's exit statuses and the batch's status lines.
  enum class Status { Solved = 0, Failed = 1, BadUsage = 2 };
  Status status = Status::Solved;
  // Failed: the text the window's error box would show; BadUsage: what is wrong.
  std::string message;
};

// Runs one command, writing each result line to `out` the moment it is computed;
// every number is read and written with `mark`.
CommandOutcome RunCommand(std::span<const std::string_view> words, DecimalMark mark, Output& out);

using CommandRunner = CommandOutcome (*)(std::span<const std::string_view> words, DecimalMark mark, Output& out);

}  // namespace kelbrin
