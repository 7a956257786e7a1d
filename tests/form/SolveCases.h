#pragma once
// The solve buttons as one table of cases: the inputs typed, the page's
// "&Megold" clicked, and what the window shows after: every output's text and
// the error box, if a step failed. The same rows run against the control
// table's click actions on texts held in memory (no display), the Qt window
// offscreen and through a real X server, and the Windows window under wine.
//
// A driver clicks the button twice: with the mouse, then by Space on it
// (pressed and let go), which the first click left focused. A second run with
// the same inputs writes the same texts, and fails again with the same box.
// After each click the focus is on the button, after the box's OK as well; the
// inputs keep what was typed.

#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "FormDescription.h"

namespace kelbrin::solve_cases {

using Texts = std::vector<std::pair<std::string_view, std::string_view>>;

struct SolveCase {
  std::string_view name;
  std::string_view button;        // the page's "&Megold"; its page is shown first
  Texts inputs;                   // changed from the window's starting texts
  Texts outputs;                  // after the click; an output not named keeps its starting text
  std::string_view boxText = {};  // the error box's text; empty when no box opens
};

// A failing row is named by its case, not printed as bytes.
inline void PrintTo(const SolveCase& c, std::ostream* out) { *out << c.name; }

// What CONTROL reads after the click: its text in TEXTS (a row's inputs or
// outputs), else the window's starting text.
inline std::string_view ExpectedText(const Texts& texts, std::string_view control) {
  for (const auto& [name, text] : texts)
    if (name == control) return text;
  return ControlNamed(control).text;
}

inline const std::vector<SolveCase>& Cases() {
  static const std::vector<SolveCase> cases = {
      {"cheese with the starting texts",
       "Button2",
       {},
       {{"Label5", "Kör sugara: 3.81971863420549"},
        {"Label6", "Kör területe: 45.8366236104659"},
        {"Label7", "Négyzet területe: 6.25"},
        {"Label8", "Egységnyi sajt súlya: 2.88"},
        {"Edit4", "114.009475998142"},
        {"Edit9", "114"}}},
      {"reservoir with the starting texts",
       "Button3",
       {},
       {{"Label13", "Háromszög területe: 0.520416499866533"},
        {"Label14", "Medence térfogata: 0.520416499866533"},
        {"Edit12", "52.0416499866533"},
        {"Edit11", "52"}}},
      {"a hundred shells", "Button4", {{"Edit14", "100"}}, {{"Edit15", "13.6509716980849"}, {"Edit16", "14"}}},
      {"ten shells", "Button4", {{"Edit14", "10"}}, {{"Edit15", "4"}, {"Edit16", "4"}}},
      // A failing step stops the run, with the outputs written before it in place.
      {"cheese stops at the division by a zero perimeter",
       "Button2",
       {{"Edit2", "0"}},
       {{"Label5", "Kör sugara: 3.81971863420549"},
        {"Label6", "Kör területe: 45.8366236104659"},
        {"Label7", "Négyzet területe: 0"}},
       "Floating point division by zero."},
      {"shells with the empty starting text", "Button4", {}, {}, "'' is not a valid floating point value."},
      {"reservoir with a height that is no number",
       "Button3",
       {{"Edit8", "abc"}},
       {},
       "'abc' is not a valid floating point value."},
  };
  return cases;
}

// The rows whose run opens no box: what a solve writes when it succeeds.
inline const std::vector<SolveCase>& CasesOpeningNoBox() {
  static const std::vector<SolveCase> cases = [] {
    std::vector<SolveCase> succeeding;
    for (const SolveCase& c : Cases())
      if (c.boxText.empty()) succeeding.push_back(c);
    return succeeding;
  }();
  return cases;
}

}  // namespace kelbrin::solve_cases
