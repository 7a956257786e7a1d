// The panel as the screen shows it: a raised bevel one pixel wide (highlight
// on the top and left edges, shadow on the bottom and right), no inner bevel,
// the face colour inside, and its caption centred both ways, runs of blanks
// counted as part of it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "ControlGeometry.h"
#include "RowName.h"
#include "ShownForm.h"
#include "ShownPixels.h"
#include "WideText.h"

namespace kelbrin::win32_test {
namespace {

struct CaptionCase {
  const char* name;
  const wchar_t* caption;
};

void PrintTo(const CaptionCase& c, std::ostream* out) { *out << c.name; }

class PanelTest : public testing::TestWithParam<CaptionCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(form_.IsForeground()) << "the window did not become the foreground window"; }
  ShownForm form_;
};

TEST_P(PanelTest, RaisedBevelAndTheCaptionCentred) {
  const HWND panel = form_->Control("Panel1");
  SetWindowTextW(panel, GetParam().caption);
  const ShownPixels shown = SettledPixels(form_.form(), panel);
  const int w = shown.Width();
  const int h = shown.Height();
  const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // The edges without their corners, where the two colours meet.
  EXPECT_TRUE(shown.Fills({1, 0, w - 1, 1}, highlight)) << "the top edge";
  EXPECT_TRUE(shown.Fills({0, 1, 1, h - 1}, highlight)) << "the left edge";
  EXPECT_TRUE(shown.Fills({1, h - 1, w - 1, h}, shadow)) << "the bottom edge";
  EXPECT_TRUE(shown.Fills({w - 1, 1, w, h - 1}, shadow)) << "the right edge";
  // Just inside the bevel, where an inner bevel would be, the face.
  EXPECT_TRUE(shown.Fills({1, 1, w - 1, 2}, face)) << "no inner bevel at the top";
  EXPECT_TRUE(shown.Fills({1, h - 2, w - 1, h - 1}, face)) << "no inner bevel at the bottom";
  EXPECT_TRUE(shown.Fills({1, 1, 2, h - 1}, face)) << "no inner bevel on the left";
  EXPECT_TRUE(shown.Fills({w - 2, 1, w - 1, h - 1}, face)) << "no inner bevel on the right";
  EXPECT_EQ(shown.Dominant({1, 1, w - 1, h - 1}), face) << "the face inside";

  // The whole caption, blanks and all, centred: its ink where the ink of the
  // text drawn from the centred corner falls.
  const std::wstring_view caption = GetParam().caption;
  const TextMeasure text = Measure(panel, caption);
  RECT want = InkOfText(FontOf(panel), caption);
  OffsetRect(&want, (w - text.width) / 2, (h - text.lineHeight) / 2);
  const RECT got = shown.Ink({1, 1, w - 1, h - 1});
  EXPECT_LE(std::abs(got.left - want.left), 1) << "ink from x " << got.left << ", centred from " << want.left;
  EXPECT_LE(std::abs(got.right - want.right), 1) << "ink to x " << got.right << ", centred to " << want.right;
  EXPECT_LE(std::abs(got.top - want.top), 1) << "ink from y " << got.top << ", centred from " << want.top;
  EXPECT_LE(std::abs(got.bottom - want.bottom), 1) << "ink to y " << got.bottom << ", centred to " << want.bottom;
}

INSTANTIATE_TEST_SUITE_P(Captions, PanelTest,
                         testing::Values(CaptionCase{"a word", L"Kelbrin"},
                                         CaptionCase{"blanks after the word", L"Kelbrin          "},
                                         CaptionCase{"blanks before the word", L"          Kelbrin"},
                                         CaptionCase{"blanks between two words", L"Kel          brin"}),
                         [](const testing::TestParamInfo<CaptionCase>& info) { return RowName(info.param.name); });

}  // namespace
}  // namespace kelbrin::win32_test
