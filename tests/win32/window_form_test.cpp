// The Windows window as built from the description: places and sizes, the
// font, the labels that name the edit boxes, result boxes drawn like input
// boxes, and labels that follow their text.

#include <gtest/gtest.h>

#include <string>

#include "DensityScaling.h"
#include "FormDescription.h"
#include "ShownForm.h"
#include "WideText.h"

namespace kelbrin::win32_test {
namespace {

RECT PlaceInParent(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

HFONT FontOf(HWND window) { return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)); }

struct TextMeasure {
  int width;
  int height;      // of the text itself
  int lineHeight;  // of the font
};

TextMeasure Measure(HWND window, const wchar_t* text) {
  HDC dc = GetDC(window);
  const HGDIOBJ previous = SelectObject(dc, FontOf(window));
  SIZE size{};
  GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
  return {size.cx, size.cy, metrics.tmHeight};
}

class WindowFormTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(form_.IsForeground()) << "the window did not become the foreground window"; }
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
  const TextMeasure zero = Measure(form_->Control("Edit1"), L"0");
  const int textHeight = zero.height;
  const int lineHeight = zero.lineHeight;
  for (const FormControl& control : kFormControls) {
    if (control.kind == ControlClass::TabSheet || control.kind == ControlClass::Label) continue;
    Bounds want =
        textHeight == kForm1.designTextHeight ? control.bounds : ScaleToTextHeight(control.bounds, textHeight);
    if (control.kind == ControlClass::Edit) want.height = lineHeight + 8;
    const RECT got = PlaceInParent(form_->Control(control.name));
    EXPECT_EQ((Bounds{got.left, got.top, got.right - got.left, got.bottom - got.top}), want) << control.name;
  }
}

// Screen readers name an edit box by the label just before it among its siblings.
TEST_F(WindowFormTest, EachNamingLabelComesJustBeforeItsEditBox) {
  for (const FormControl& label : kFormControls) {
    if (label.names.empty()) continue;
    EXPECT_EQ(GetWindow(form_->Control(label.names), GW_HWNDPREV), form_->Control(label.name))
        << label.name << " names " << label.names;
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
  const TextMeasure extent = Measure(label, text.c_str());
  EXPECT_EQ(place.right - place.left, extent.width);
  EXPECT_EQ(place.bottom - place.top, extent.lineHeight);
  EXPECT_EQ(place.left, left) << "the left edge stays";

  form_->Texts().SetText("Label5", "");
  const RECT empty = PlaceInParent(label);
  EXPECT_EQ(empty.right - empty.left, Measure(label, L" ").width) << "an empty label measures as one blank";
}

}  // namespace
}  // namespace kelbrin::win32_test
