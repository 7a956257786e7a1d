// The solve buttons through the Windows window: each writes what the solve
// operation writes into texts held in memory from the same inputs; a failing
// step leaves the earlier outputs in place and shows the error box, after which
// the focus is back where it was.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ApplicationTitle.h"
#include "CalcError.h"
#include "ErrorBoxProbe.h"
#include "FormDescription.h"
#include "Puzzles.h"
#include "RowName.h"
#include "ShownForm.h"
#include "TextHolder.h"
#include "WideText.h"

namespace kelbrin::win32_test {
namespace {

// One click on a puzzle's solve button. `inputs` lists only the edit boxes whose text differs from
// the starting one, and `boxText` decides whether an error box is expected at all.
struct SolveCase {
  std::string_view name;
  std::string_view puzzle;
  std::vector<std::pair<std::string_view, std::string_view>> inputs;  // changed from the window's own
  std::wstring boxText;                                               // empty: no error
};

void PrintTo(const SolveCase& c, std::ostream* out) { *out << c.name; }

// The reference points into kPuzzles, so it stays valid after the call. A misspelt name throws
// instead of testing the wrong puzzle.
const Puzzle& PuzzleCalled(std::string_view name) {
  for (const Puzzle& puzzle : kPuzzles)
    if (puzzle.name == name) return puzzle;
  throw std::invalid_argument("no such puzzle");
}

// Relies on the puzzle having at least one input and on the first one standing directly on the
// page, since the control's immediate parent is returned.
std::string_view PageOf(const Puzzle& puzzle) { return ControlNamed(puzzle.inputs.front().control).parent; }

// Takes the first button in the description whose immediate parent is the page, so a second button
// there would have to come after the solve button.
std::string_view SolveButtonOn(std::string_view page) {
  for (const FormControl& control : kFormControls)
    if (control.kind == ControlClass::Button && control.parent == page) return control.name;
  throw std::invalid_argument("no button on the page");
}

// The solve operation alone, on texts held in memory.
TextHolder SolvedInMemory(const SolveCase& c) {
  const Puzzle& puzzle = PuzzleCalled(c.puzzle);
  TextHolder texts(puzzle.inputs);
  for (const auto& [control, text] : c.inputs) texts.SetText(control, text);
  try {
    // When a step fails, what was written before the throw stays in `texts`, and that partial
    // result is what the window is compared with. Exceptions other than CalcError end the test.
    puzzle.solve(texts, DecimalMark());
  } catch (const CalcError&) {
  }
  return texts;
}

class SolveTest : public testing::TestWithParam<SolveCase> {};

TEST_P(SolveTest, WritesWhatTheSolverWrites) {
  const SolveCase& c = GetParam();
  const Puzzle& puzzle = PuzzleCalled(c.puzzle);
  ShownForm form;
  ASSERT_TRUE(form.IsForeground()) << "the window did not become the foreground window";
  for (const auto& [control, text] : c.inputs) form->Texts().SetText(control, text);
  form->ChangePage(PageOf(puzzle), {});
  const std::string_view button = SolveButtonOn(PageOf(puzzle));

  {
    // The probe has to exist before the click: SendMessageW returns only once the click is
    // handled, and a modal error box keeps it from returning.
    ErrorBoxProbe probe(GetCurrentThreadId());
    SendMessageW(form->Control(button), BM_CLICK, 0, 0);
    const SeenBox& box = probe.Seen();
    // Fails both ways, on a box nobody expected and on a missing one, and stops before the texts
    // are compared.
    ASSERT_EQ(box.found, !c.boxText.empty())
        << (box.found ? "an error box showed: " + Narrow(box.text) : std::string("no error box opened"));
    if (box.found) {
      EXPECT_EQ(box.caption, Widen(kApplicationTitle));
      EXPECT_EQ(box.text, c.boxText);
      EXPECT_EQ(box.owner, form->Handle()) << "the box is owned by the main window";
      EXPECT_EQ(box.buttons, 1) << "one OK button";
      EXPECT_TRUE(box.errorIcon);
      // The focus may come back only after further messages are handled, so they are pumped until
      // it does.
      EXPECT_TRUE(PumpUntil(form.form(), [&] { return form.FocusedControl() == button; }))
          << "the focus did not come back to " << button << " after OK; it is on '" << form.FocusedControl() << "'";
    }
  }

  const TextHolder expected = SolvedInMemory(c);
  for (const OutputControl& output : puzzle.outputs) {
    // An output the solver did not reach has no entry in the expected texts, so the window must
    // still show the text from the description. This is how the failing rows check that later
    // outputs stay untouched.
    const bool written =
        std::ranges::any_of(expected.texts(), [&](const auto& t) { return t.first == output.control; });
    const std::string want = written ? expected.Text(output.control) : std::string(ControlNamed(output.control).text);
    EXPECT_EQ(form->Texts().Text(output.control), want) << output.control;
  }
  for (const InputControl& input : puzzle.inputs) {
    // Compared with the texts after solving in memory, so changed and unchanged inputs are both
    // covered.
    EXPECT_EQ(form->Texts().Text(input.control), expected.Text(input.control)) << input.control << " is left as typed";
  }
}

// Empty inputs mean the starting texts. For the shells that text is empty, so the row without
// changes fails with '' in its message, while the row that sets Edit14 to 10 succeeds. The names
// hold blanks, which GoogleTest does not allow in test names, hence RowName.
INSTANTIATE_TEST_SUITE_P(Puzzles, SolveTest,
                         testing::Values(SolveCase{"cheese with the starting texts", "sajt", {}, {}},
                                         SolveCase{"reservoir with the starting texts", "viztarozo", {}, {}},
                                         SolveCase{"ten shells", "kagylok", {{"Edit14", "10"}}, {}},
                                         SolveCase{"cheese stops at the division by a zero perimeter",
                                                   "sajt",
                                                   {{"Edit2", "0"}},
                                                   L"Floating point division by zero."},
                                         SolveCase{"shells with the empty starting text",
                                                   "kagylok",
                                                   {},
                                                   L"'' is not a valid floating point value."},
                                         SolveCase{"reservoir with a height that is no number",
                                                   "viztarozo",
                                                   {{"Edit8", "abc"}},
                                                   L"'abc' is not a valid floating point value."}),
                         [](const testing::TestParamInfo<SolveCase>& info) { return RowName(info.param.name); });

}  // namespace
}  // namespace kelbrin::win32_test
