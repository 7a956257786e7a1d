// The face colour (COLOR_BTNFACE) as the screen shows it: on each page, behind
// every label on it, and inside its group box.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "FormDescription.h"
#include "ShownForm.h"
#include "ShownPixels.h"

namespace kelbrin::win32_test {
namespace {

// Whether `control` lies on `page`, directly or in one of its group boxes.
bool IsOn(const FormControl& control, std::string_view page) {
  return control.parent == page || (!IsOnWindow(control) && ControlNamed(control.parent).parent == page);
}

// Inside a container's bottom right corner, clear of its children and of a
// group box's frame.
RECT InnerCorner(HWND container) {
  RECT client;
  GetClientRect(container, &client);
  return {client.right - 24, client.bottom - 10, client.right - 4, client.bottom - 4};
}

class FaceColourTest : public testing::TestWithParam<std::string_view> {
 protected:
  void SetUp() override { ASSERT_TRUE(form_.IsForeground()) << "the window did not become the foreground window"; }
  ShownForm form_;
};

TEST_P(FaceColourTest, OnThePageBehindItsLabelsAndInItsGroupBoxes) {
  const std::string_view page = GetParam();
  form_->Input().ChangePage(page);
  const HWND pageWindow = form_->Control(page);
  const ShownPixels shown = SettledPixels(form_.form(), pageWindow);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(shown.Dominant(InnerCorner(pageWindow)), face) << "the page";
  for (const FormControl& control : kFormControls) {
    if (!IsOn(control, page)) continue;
    const HWND window = form_->Control(control.name);
    RECT client;
    GetClientRect(window, &client);
    if (control.kind == ControlClass::Label) {
      EXPECT_EQ(shown.Dominant(MappedTo(window, client, pageWindow)), face) << control.name;
    } else if (control.kind == ControlClass::GroupBox) {
      EXPECT_EQ(shown.Dominant(MappedTo(window, InnerCorner(window), pageWindow)), face) << control.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, FaceColourTest, testing::Values("TabSheet1", "TabSheet2", "TabSheet3"),
                         [](const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });

}  // namespace
}  // namespace kelbrin::win32_test
