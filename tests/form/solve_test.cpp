// The buttons' click actions from the control table, carried out on texts held
// in memory as a window holds them: the shared table of solve cases.

#include "ButtonClick.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "CalcError.h"
#include "ErrorBox.h"
#include "FormDescription.h"
#include "RowName.h"
#include "SolveCases.h"
#include "TextHolder.h"

namespace kelbrin {
namespace {

using solve_cases::ExpectedText;
using solve_cases::SolveCase;

// Every edit box and label with its starting text, as a window shows them.
TextHolder StartingTexts() {
  TextHolder texts;
  for (const FormControl& control : kFormControls) {
    if (control.kind == ControlClass::Edit || control.kind == ControlClass::Label)
      texts.SetText(control.name, control.text);
  }
  return texts;
}

class SolveTableTest : public testing::TestWithParam<SolveCase> {};

TEST_P(SolveTableTest, WritesTheOutputsAndShowsTheBox) {
  const SolveCase& c = GetParam();
  TextHolder texts = StartingTexts();
  for (const auto& [control, text] : c.inputs) texts.SetText(control, text);
  const Puzzle& puzzle = *ControlNamed(c.button).onClick.puzzle;
  for (int run = 1; run <= 2; ++run) {
    std::string box;
    bool closed = false;
    try {
      PerformClick(c.button, texts, DecimalMark(), [&closed] { closed = true; });
    } catch (const CalcError& error) {
      box = ErrorBoxOf(error).text;
    }
    EXPECT_EQ(box, c.boxText) << "run " << run;
    EXPECT_FALSE(closed);
    for (const OutputControl& output : puzzle.outputs)
      EXPECT_EQ(texts.Text(output.control), ExpectedText(c.outputs, output.control))
          << output.control << ", run " << run;
    for (const InputControl& input : puzzle.inputs)
      EXPECT_EQ(texts.Text(input.control), ExpectedText(c.inputs, input.control))
          << input.control << " is left as typed";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SolveTableTest, testing::ValuesIn(solve_cases::Cases()),
                         [](const testing::TestParamInfo<SolveCase>& info) { return RowName(info.param.name); });

TEST(PerformClick, KilepClosesTheWindowAndWritesNothing) {
  TextHolder texts;
  bool closed = false;
  PerformClick("Button1", texts, DecimalMark(), [&closed] { closed = true; });
  EXPECT_TRUE(closed);
  EXPECT_TRUE(texts.texts().empty());
}

// Each "&Megold" solves its own page's puzzle: the table's actions by name.
TEST(PerformClick, EachMegoldSolvesItsPagesPuzzle) {
  EXPECT_EQ(ControlNamed("Button2").onClick, Solves("sajt"));
  EXPECT_EQ(ControlNamed("Button3").onClick, Solves("viztarozo"));
  EXPECT_EQ(ControlNamed("Button4").onClick, Solves("kagylok"));
  EXPECT_EQ(ControlNamed("Button1").onClick, kCloseWindow);
}

}  // namespace
}  // namespace kelbrin
