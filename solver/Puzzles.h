#pragma once
// The three puzzles, described once: the name kelbrin-solve knows each by, its
// solve operation, its input boxes with the texts the window starts with, its
// outputs in the order they are written with each label's fixed prefix, and the
// caption of the unit after the rounded solution. The command line, the fuzzer,
// the benchmarks, the tests and the window description read this table.
//
// Each solve operation reads its inputs from the controls' texts, writes every
// result the moment it is computed and raises a CalcError at the first failing
// step, leaving what it already wrote in place and the inputs untouched.

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

#include "ControlTexts.h"
#include "DecimalMark.h"

namespace kelbrin {

void SolveCheese(ControlTexts& controls, DecimalMark mark);
void SolveReservoir(ControlTexts& controls, DecimalMark mark);
void SolveShells(ControlTexts& controls, DecimalMark mark);

struct InputControl {
  std::string_view control;
  std::string_view defaultText;
};

struct OutputControl {
  std::string_view control;
  std::string_view prefix;  // a label's fixed caption before the number; empty for an edit box
};

// A caption of the form that is not written by the solve operation.
struct Caption {
  std::string_view control;
  std::string_view text;
};

struct Puzzle {
  std::string_view name;  // on the command line
  void (*solve)(ControlTexts& controls, DecimalMark mark);
  std::span<const InputControl> inputs;
  std::span<const OutputControl> outputs;  // in the order written; the last is the rounded solution
  Caption unit;
};

// Cheese (page "&Sajt"): weight, the square's perimeter, the circle's circumference.
inline constexpr InputControl kCheeseInputs[] = {{"Edit1", "18"}, {"Edit2", "10"}, {"Edit3", "24"}};
inline constexpr OutputControl kCheeseOutputs[] = {{"Label5", "Kör sugara: "},
                                                   {"Label6", "Kör területe: "},
                                                   {"Label7", "Négyzet területe: "},
                                                   {"Label8", "Egységnyi sajt súlya: "},
                                                   {"Edit4", ""},
                                                   {"Edit9", ""}};

// Reservoir (page "&Víztározó"): the sides and the height, the water use (l) and
// the saturation (%).
inline constexpr InputControl kReservoirInputs[] = {{"Edit5", "6"}, {"Edit6", "2"},  {"Edit7", "5"},
                                                    {"Edit8", "3"}, {"Edit10", "5"}, {"Edit13", "50"}};
inline constexpr OutputControl kReservoirOutputs[] = {
    {"Label13", "Háromszög területe: "}, {"Label14", "Medence térfogata: "}, {"Edit12", ""}, {"Edit11", ""}};

// Shells (page "K&agylók"): the number of shells.
inline constexpr InputControl kShellsInputs[] = {{"Edit14", ""}};
inline constexpr OutputControl kShellsOutputs[] = {{"Edit15", ""}, {"Edit16", ""}};

inline constexpr Puzzle kPuzzles[] = {
    {"sajt", SolveCheese, kCheeseInputs, kCheeseOutputs, {"Label18", "vakni."}},
    {"viztarozo", SolveReservoir, kReservoirInputs, kReservoirOutputs, {"Label23", "nap."}},
    {"kagylok", SolveShells, kShellsInputs, kShellsOutputs, {"Label26", "nap."}},
};

// A puzzle by its name on the command line; an unknown name stops the compilation.
consteval const Puzzle& PuzzleNamed(std::string_view name) {
  for (const Puzzle& puzzle : kPuzzles)
    if (puzzle.name == name) return puzzle;
  throw std::invalid_argument("no such puzzle");
}

// The longest label prefix, which sizes the buffer a label's text is built in.
inline constexpr size_t kMaxLabelPrefixSize = 32;

// A control of a puzzle by its name, for its solve operation: a name that is not
// one of the puzzle's inputs (outputs), or a prefix too long, stops the compilation.
consteval std::string_view InputNamed(std::span<const InputControl> inputs, std::string_view control) {
  for (const InputControl& input : inputs)
    if (input.control == control) return input.control;
  throw std::invalid_argument("not an input of this puzzle");
}
consteval OutputControl OutputNamed(std::span<const OutputControl> outputs, std::string_view control) {
  for (const OutputControl& output : outputs)
    if (output.control == control) {
      if (output.prefix.size() > kMaxLabelPrefixSize) throw std::length_error("label prefix too long");
      return output;
    }
  throw std::invalid_argument("not an output of this puzzle");
}

}  // namespace kelbrin
