// The Windows window as built from the description: places and sizes, the
// pages in the tab strip's display area, the labels at their places as wide
// as their captions, the content as large as its controls, the font, the
// labels that name the edit boxes, result boxes drawn like input boxes, and
// labels that follow their text.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ControlGeometry.h"
#include "DensityScaling.h"
#include "FormDescription.h"
#include "FormMetrics.h"
#include "LabelWidths.h"
#include "ShownForm.h"
#include "WideText.h"
#include "WindowText.h"

namespace kelbrin::win32_test {
namespace {

class WindowFormTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(form_.IsForeground()) << "the window did not become the foreground window"; }
  // The height of the text "0" in the window font, by which the layout scales.
  int TextHeight() { return Measure(form_->Control("Edit1"), L"0").height; }
  ShownForm form_;
};

TEST_F(WindowFormTest, UsesTheDesignedFont) {
  LOGFONTW font{};
  GetObjectW(FontOf(form_->Control("Edit1")), sizeof font, &font);
  EXPECT_EQ(Narrow(font.lfFaceName), kForm1.fontFace);
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(font.lfHeight, -WindowFontPixelHeight(GetDeviceCaps(screen, LOGPIXELSY)));
  ReleaseDC(nullptr, screen);
  for (const FormControl& control : kFormControls) {
    if (control.kind == ControlClass::TabSheet || control.kind == ControlClass::GroupBox) continue;
    EXPECT_EQ(FontOf(form_->Control(control.name)), FontOf(form_->Control("Edit1"))) << control.name;
  }
}

// Each control where the description puts it, in the font's scale; an edit
// box as high as its font's line plus 8 pixels.
TEST_F(WindowFormTest, PlacesEveryControlAsDescribed) {
  const int textHeight = TextHeight();
  const int lineHeight = Measure(form_->Control("Edit1"), L"0").lineHeight;
  for (const FormControl& control : kFormControls) {
    if (control.kind == ControlClass::TabSheet || control.kind == ControlClass::Label) continue;
    Bounds want = InFont(control.bounds, textHeight);
    if (control.kind == ControlClass::Edit) want.height = lineHeight + 8;
    EXPECT_EQ(BoundsOf(PlaceInParent(form_->Control(control.name))), want) << control.name;
  }
}

// The content is as large as the controls on it, as they are placed.
TEST_F(WindowFormTest, ContentEndsWhereItsControlsEnd) {
  LONG right = 0;
  LONG bottom = 0;
  for (const FormControl& control : kFormControls) {
    if (!IsOnWindow(control)) continue;
    const RECT placed = PlaceInParent(form_->Control(control.name));
    right = std::max(right, placed.right);
    bottom = std::max(bottom, placed.bottom);
  }
  RECT content;
  GetWindowRect(form_->Control(kFormName), &content);
  EXPECT_EQ(content.right - content.left, right) << "the content's width";
  EXPECT_EQ(content.bottom - content.top, bottom) << "the content's height";
}

// A page fills the display area the tab strip gives for its client area, all
// but the top two pixels.
TEST_F(WindowFormTest, PagesFillTheDisplayAreaBelowItsTop) {
  const HWND strip = form_->Control("PageControl1");
  RECT display;
  GetClientRect(strip, &display);
  SendMessageW(strip, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  const Bounds want{display.left, display.top + kPageTopBelowDisplayArea, display.right - display.left,
                    display.bottom - display.top - kPageTopBelowDisplayArea};
  for (const FormControl& page : kFormControls) {
    if (page.kind != ControlClass::TabSheet) continue;
    const HWND window = form_->Control(page.name);
    EXPECT_EQ(GetParent(window), strip) << page.name;
    EXPECT_EQ(BoundsOf(PlaceInParent(window)), want) << page.name;
  }
}

// Every label where the description puts it, in the font's scale, as wide as
// its caption measures in the window font and a line high; in the designed
// font, also about as wide as designed.
TEST_F(WindowFormTest, LabelsStandAtTheirPlacesAsWideAsTheirCaptions) {
  const int textHeight = TextHeight();
  for (const FormControl& label : kFormControls) {
    if (label.kind != ControlClass::Label) continue;
    const HWND window = form_->Control(label.name);
    const Bounds got = BoundsOf(PlaceInParent(window));
    const Bounds place = InFont(label.bounds, textHeight);
    EXPECT_EQ(got.left, place.left) << label.name;
    EXPECT_EQ(got.top, place.top) << label.name;
    const std::wstring caption = WindowTextOf(window);
    EXPECT_EQ(Narrow(caption), label.text) << label.name;
    const TextMeasure measured = Measure(window, caption);
    EXPECT_EQ(got.width, measured.width) << label.name << " \"" << label.text << "\"";
    EXPECT_EQ(got.height, measured.lineHeight) << label.name;
    if (textHeight != kForm1.designTextHeight) continue;
    EXPECT_LE(std::abs(got.width - label.bounds.width), LabelWidthTolerance(label.bounds.width))
        << label.name << " \"" << label.text << "\" is " << got.width << " pixels wide, designed "
        << label.bounds.width;
  }
}

// Screen readers name an edit box by the label just before it among its siblings.
TEST_F(WindowFormTest, EachNamingLabelComesJustBeforeItsEditBox) {
  for (const FormControl& label : kFormControls) {
    if (label.labelFor.empty()) continue;
    EXPECT_EQ(GetWindow(form_->Control(label.labelFor), GW_HWNDPREV), form_->Control(label.name))
        << label.name << " names " << label.labelFor;
  }
}

TEST_F(WindowFormTest, ResultBoxesAreReadOnlyAndDrawnLikeInputBoxes) {
  form_->Texts().SetText("Edit15", "4");
  UpdateWindow(form_->Handle());
  for (const char* result : {"Edit15", "Edit16"}) {
    const HWND box = form_->Control(result);
    EXPECT_TRUE(GetWindowLongW(box, GWL_STYLE) & ES_READONLY) << result;
    HDC dc = GetDC(box);
    EXPECT_EQ(GetPixel(dc, 1, 1), GetSysColor(COLOR_WINDOW)) << result << " has the window colour";
    ReleaseDC(box, dc);
  }
}

TEST_F(WindowFormTest, LabelsTakeTheSizeOfTheirText) {
  const HWND label = form_->Control("Label5");
  const LONG left = PlaceInParent(label).left;
  const std::wstring text = L"Kör sugara: 3.81971863420549 és még valami";
  form_->Texts().SetText("Label5", Narrow(text));
  const RECT place = PlaceInParent(label);
  const TextMeasure extent = Measure(label, text);
  EXPECT_EQ(place.right - place.left, extent.width);
  EXPECT_EQ(place.bottom - place.top, extent.lineHeight);
  EXPECT_EQ(place.left, left) << "the left edge stays";

  form_->Texts().SetText("Label5", "");
  const RECT empty = PlaceInParent(label);
  EXPECT_EQ(empty.right - empty.left, Measure(label, L" ").width) << "an empty label measures as one blank";
}

}  // namespace
}  // namespace kelbrin::win32_test
