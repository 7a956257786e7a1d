#pragma once
// The three puzzles. Each reads its inputs from the controls' texts, writes every
// result the moment it is computed and raises a CalcError at the first failing
// step, leaving what it already wrote in place and the inputs untouched.

#include <string_view>

#include "ControlTexts.h"

namespace kelbrin {

// Cheese (page "&Sajt"): inputs Edit1 (weight), Edit2 (square's perimeter),
// Edit3 (circle's circumference); outputs Label5..Label8, Edit4, Edit9.
void SolveCheese(ControlTexts& controls);
// Reservoir (page "&Víztározó"): inputs Edit5..Edit8 (sides and height), Edit13
// (saturation, %), Edit10 (water use, l); outputs Label13, Label14, Edit12, Edit11.
void SolveReservoir(ControlTexts& controls);
// Shells (page "K&agylók"): input Edit14 (number of shells); outputs Edit15, Edit16.
void SolveShells(ControlTexts& controls);

struct InputText {
  std::string_view control;
  std::string_view text;
};

// Each puzzle's input boxes with the texts the window starts with.
inline constexpr InputText kCheeseInputs[] = {{"Edit1", "18"}, {"Edit2", "10"}, {"Edit3", "24"}};
inline constexpr InputText kReservoirInputs[] = {{"Edit5", "6"}, {"Edit6", "2"},   {"Edit7", "5"},
                                                 {"Edit8", "3"}, {"Edit10", "5"}, {"Edit13", "50"}};
inline constexpr InputText kShellsInputs[] = {{"Edit14", ""}};

}  // namespace kelbrin
