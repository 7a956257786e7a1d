// The window description against the puzzle table and the window's own
// promises: what the solve operations write exists as the right kind of
// control, and the content fits the designed client area.

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "Accelerator.h"
#include "FormDescription.h"

namespace kelbrin {
namespace {

class PuzzleControlsTest : public testing::TestWithParam<Puzzle> {};

TEST_P(PuzzleControlsTest, InputsAreEditableTabStops) {
  for (const InputControl& input : GetParam().inputs) {
    const FormControl& control = ControlNamed(input.control);
    EXPECT_EQ(control.kind, ControlClass::Edit) << input.control;
    EXPECT_FALSE(control.readOnly) << input.control;
    EXPECT_TRUE(control.tabStop) << input.control;
    EXPECT_EQ(control.text, input.defaultText) << input.control;
  }
}

// Numbers go into read-only boxes the user cannot tab to; partial results into
// labels whose caption is the fixed prefix.
TEST_P(PuzzleControlsTest, OutputsAreResultBoxesOrPrefixedLabels) {
  for (const OutputControl& output : GetParam().outputs) {
    const FormControl& control = ControlNamed(output.control);
    if (output.prefix.empty()) {
      EXPECT_EQ(control.kind, ControlClass::Edit) << output.control;
      EXPECT_TRUE(control.readOnly) << output.control;
      EXPECT_FALSE(control.tabStop) << output.control;
    } else {
      EXPECT_EQ(control.kind, ControlClass::Label) << output.control;
      EXPECT_EQ(control.text, output.prefix) << output.control;
    }
  }
  EXPECT_EQ(ControlNamed(GetParam().unit.control).text, GetParam().unit.text);
}

// A puzzle's controls and its "&Megold" button share one page.
TEST_P(PuzzleControlsTest, LiveOnOnePage) {
  auto pageOf = [](std::string_view name) {
    const FormControl* c = &ControlNamed(name);
    while (c->kind != ControlClass::TabSheet) c = &ControlNamed(c->parent);
    return c->name;
  };
  const std::string_view page = pageOf(GetParam().inputs.front().control);
  for (const OutputControl& output : GetParam().outputs) EXPECT_EQ(pageOf(output.control), page) << output.control;
  EXPECT_EQ(pageOf(GetParam().unit.control), page);
}

INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleControlsTest, testing::ValuesIn(kPuzzles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormDescription, ContentNeedsTheDesignedClientArea) { EXPECT_EQ(kContentExtent, (Bounds{0, 0, 529, 337})); }

// The tabs and the window's own button answer distinct letters, and each page's
// buttons differ from them, so no accelerator shadows another.
TEST(FormDescription, AcceleratorsDoNotCollide) {
  std::set<char32_t> always;
  for (const FormControl& control : kFormControls) {
    if (control.kind != ControlClass::TabSheet && !(IsOnWindow(control) && control.kind == ControlClass::Button))
      continue;
    const std::optional<char32_t> letter = AcceleratorOf(control.text);
    ASSERT_TRUE(letter) << control.name;
    EXPECT_TRUE(always.insert(*letter).second) << control.name;
  }
  for (const FormControl& control : kFormControls) {
    if (control.kind != ControlClass::Button || IsOnWindow(control)) continue;
    EXPECT_FALSE(always.contains(AcceleratorOf(control.text).value_or(0))) << control.name;
  }
}

}  // namespace
}  // namespace kelbrin
