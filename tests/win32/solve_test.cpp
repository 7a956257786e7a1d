// The shared table of solve cases through the Windows window: the button is
// clicked with real input, twice, by the mouse and by Space; each time the
// outputs, the inputs as typed, the error box with its caption and owner, and
// the focus back on the button. And each button's handler by itself.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "ApplicationTitle.h"
#include "ButtonClick.h"
#include "ErrorBoxProbe.h"
#include "FormDescription.h"
#include "RowName.h"
#include "ShownForm.h"
#include "SolveCases.h"
#include "UserInput.h"
#include "WideText.h"

namespace kelbrin::win32_test {
namespace {

using solve_cases::ExpectedText;
using solve_cases::SolveCase;

class SolveTableTest : public testing::TestWithParam<SolveCase> {};

TEST_P(SolveTableTest, WritesTheOutputsAndShowsTheBox) {
  const SolveCase& c = GetParam();
  const Puzzle& puzzle = *ControlNamed(c.button).onClick.puzzle;
  ShownForm form;
  ASSERT_TRUE(form.IsForeground()) << "the window did not become the foreground window";
  for (const auto& [control, text] : c.inputs) form->Texts().SetText(control, text);
  form->Input().ChangePage(ControlNamed(c.button).parent);
  PumpUntilQuiet(form.form());

  for (int run = 1; run <= 2; ++run) {
    {
      ErrorBoxProbe probe(GetCurrentThreadId());
      if (run == 1) {
        ClickAt(MiddleOf(form->Control(c.button)));
      } else {
        Type({KeyCode::Character, U' ', {}});
      }
      PumpUntilQuiet(form.form());
      const SeenBox& box = probe.Seen();
      ASSERT_EQ(box.found, !c.boxText.empty())
          << (box.found ? "an error box showed: " + Narrow(box.text) : std::string("no error box opened"));
      if (box.found) {
        EXPECT_EQ(Narrow(box.caption), kApplicationTitle);
        EXPECT_EQ(Narrow(box.text), c.boxText);
        EXPECT_EQ(box.owner, form->Handle()) << "the box is owned by the main window";
        EXPECT_EQ(box.buttons, 1) << "one OK button";
        EXPECT_TRUE(box.errorIcon);
      }
    }
    EXPECT_TRUE(PumpUntil(form.form(), [&] { return form.FocusedControl() == c.button; }))
        << "the focus is not on " << c.button << " but on '" << form.FocusedControl() << "', run " << run;
    for (const OutputControl& output : puzzle.outputs)
      EXPECT_EQ(form->Texts().Text(output.control), ExpectedText(c.outputs, output.control)) << output.control;
    for (const InputControl& input : puzzle.inputs)
      EXPECT_EQ(form->Texts().Text(input.control), ExpectedText(c.inputs, input.control))
          << input.control << " as typed";
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SolveTableTest, testing::ValuesIn(solve_cases::Cases()),
                         [](const testing::TestParamInfo<SolveCase>& info) { return RowName(info.param.name); });

// The handler a click of the row's button runs, called by itself, carries out
// that button's action.
class HandlerTest : public testing::TestWithParam<SolveCase> {};

TEST_P(HandlerTest, CarriesOutItsButtonsAction) {
  const SolveCase& c = GetParam();
  ShownForm form;
  for (const auto& [control, text] : c.inputs) form->Texts().SetText(control, text);
  (form.form().*HandlerOf<TForm1>(c.button))();
  for (const OutputControl& output : ControlNamed(c.button).onClick.puzzle->outputs)
    EXPECT_EQ(form->Texts().Text(output.control), ExpectedText(c.outputs, output.control)) << output.control;
}

INSTANTIATE_TEST_SUITE_P(Cases, HandlerTest, testing::ValuesIn(solve_cases::CasesOpeningNoBox()),
                         [](const testing::TestParamInfo<SolveCase>& info) { return RowName(info.param.name); });

TEST(ExitHandlerTest, ClosesTheWindowAndEndsTheLoop) {
  ShownForm form;
  (form.form().*HandlerOf<TForm1>("Button1"))();
  const std::optional<WPARAM> exitCode = PumpUntilQuit(form.form());
  ASSERT_TRUE(exitCode.has_value()) << "no quit request";
  EXPECT_EQ(*exitCode, 0u);
  EXPECT_FALSE(IsWindow(form->Handle())) << "the main window is destroyed";
}

}  // namespace
}  // namespace kelbrin::win32_test
