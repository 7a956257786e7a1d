#pragma once
// The operations of kelbrin-solve's commands (their table is Commands.cpp). Each
// is given exactly as many words as its row says it takes, and writes each
// result line to `out` the moment it is computed.

#include <span>
#include <string_view>

#include "CommandOutcome.h"
#include "DecimalMark.h"
#include "Output.h"
#include "Puzzles.h"

namespace kelbrin {

// CONTROL=TEXT words replace the texts the puzzle's input boxes start with; one
// line per output control: its name, a tab and its text.
CommandOutcome RunPuzzle(const Puzzle& puzzle, std::span<const std::string_view> assignments, DecimalMark mark,
                         Output& out);

// TEXT: the bits of the value it reads as, "S EEEE MMMMMMMMMMMMMMMM".
CommandOutcome RunParse(std::span<const std::string_view> operands, DecimalMark mark, Output& out);

// S EEEE MMMMMMMMMMMMMMMM: the text of the value with these bits.
CommandOutcome RunFormat(std::span<const std::string_view> operands, DecimalMark mark, Output& out);

// TEXT: the integer nearest to its value, as a rounded solution is shown.
CommandOutcome RunRound(std::span<const std::string_view> operands, DecimalMark mark, Output& out);

}  // namespace kelbrin
