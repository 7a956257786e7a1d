// The sizes both windows work out from their font: the edit box height, the
// text a label measures; and which kinds of control take the focus.

#include "FormMetrics.h"

#include <gtest/gtest.h>

#include "FocusOrder.h"
#include "FormDescription.h"

namespace kelbrin {
namespace {

TEST(EditBoxHeight, IsTheLinePlusEight) {
  EXPECT_EQ(EditBoxHeight(13), 21);
  EXPECT_EQ(EditBoxHeight(19), 27);
}

TEST(LabelMeasuredText, IsTheCaptionOrOneBlank) {
  EXPECT_EQ(LabelMeasuredText("Kör sugara: "), "Kör sugara: ");
  EXPECT_EQ(LabelMeasuredText("a\tb"), "a\tb");
  EXPECT_EQ(LabelMeasuredText(""), " ");
}

TEST(TakesFocus, EditBoxesButtonsTheTabStripAndThePanel) {
  for (const FormControl& control : kFormControls) {
    const bool focusable = control.kind == ControlClass::Edit || control.kind == ControlClass::Button ||
                           control.kind == ControlClass::PageControl || control.kind == ControlClass::Panel;
    EXPECT_EQ(TakesFocus(control.kind), focusable) << control.name;
    EXPECT_EQ(TakesFocusOnClick(control.kind), focusable && control.kind != ControlClass::Panel) << control.name;
  }
}

}  // namespace
}  // namespace kelbrin
