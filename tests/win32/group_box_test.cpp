// The group boxes as the screen shows them: the etched frame line all round,
// broken behind the caption that sits on its top line; a result label longer
// than its box cut at the box's outer edge, hiding the frame line it crosses;
// and a page shown again drawn afresh, with nothing left of the group box of
// the page shown before it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>

#include "ControlGeometry.h"
#include "FormDescription.h"
#include "RowName.h"
#include "ShownForm.h"
#include "ShownPixels.h"

namespace kelbrin::win32_test {
namespace {

// A rectangle of pixels, for a failure's message.
std::string Text(const RECT& rect) {
  std::ostringstream text;
  text << "(" << rect.left << ", " << rect.top << ") to (" << rect.right << ", " << rect.bottom << ")";
  return text.str();
}

class GroupBoxTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(form_.IsForeground()) << "the window did not become the foreground window"; }

  // What the box shows, its page brought to the front first.
  ShownPixels ShownBox(std::string_view box) {
    form_->Input().ChangePage(ControlNamed(box).parent);
    return SettledPixels(form_.form(), form_->Control(box));
  }

  ShownForm form_;
  const COLORREF shadow_ = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF highlight_ = GetSysColor(COLOR_BTNHIGHLIGHT);
};

class GroupBoxFrameTest : public GroupBoxTest, public testing::WithParamInterface<std::string_view> {};

// The frame is etched: a shadow line with a highlight line inside it on the
// top and left, a highlight line with a shadow line inside it on the bottom
// and right. The caption is the ink above the box's first label.
TEST_P(GroupBoxFrameTest, EtchedFrameWithTheCaptionOnItsTopLine) {
  const std::string_view box = GetParam();
  const ShownPixels shown = ShownBox(box);
  const int w = shown.Width();
  const int h = shown.Height();
  int firstLabel = h;
  for (const FormControl& label : kFormControls) {
    if (label.parent != box) continue;
    firstLabel = std::min(firstLabel, static_cast<int>(PlaceInParent(form_->Control(label.name)).top));
  }
  const RECT caption = shown.Ink({0, 0, w, firstLabel});
  ASSERT_GT(caption.right, caption.left) << "no caption above the first label";
  ASSERT_GT(caption.left, 2) << "the caption starts on the box's edge";
  // Left and right of the caption's ink lie its side bearings and the break
  // in the line behind it.
  const int left = caption.left - 4;
  const int right = caption.right + 4;
  int line = 0;
  while (line < caption.bottom && !shown.Fills({1, line, left, line + 1}, shadow_)) ++line;
  ASSERT_TRUE(line > caption.top && line < caption.bottom - 1)
      << "the top line at " << line << ", the caption at " << Text(caption);
  EXPECT_LE(std::abs(line - (caption.top + caption.bottom) / 2), 2)
      << "the top line at " << line << ", the caption at " << Text(caption);
  EXPECT_TRUE(shown.Fills({2, line + 1, left, line + 2}, highlight_)) << "left of the caption";
  EXPECT_TRUE(shown.Fills({right, line, w - 2, line + 1}, shadow_)) << "right of the caption";
  EXPECT_TRUE(shown.Fills({right, line + 1, w - 2, line + 2}, highlight_)) << "right of the caption";
  const RECT underCaption{caption.left, line, caption.right, line + 2};
  EXPECT_FALSE(shown.Shows(underCaption, highlight_)) << "the line runs on behind the caption";
  EXPECT_FALSE(shown.LineIn(underCaption, shadow_)) << "the line runs on behind the caption";
  EXPECT_TRUE(shown.Fills({0, line + 1, 1, h - 1}, shadow_)) << "the left side";
  EXPECT_TRUE(shown.Fills({1, line + 2, 2, h - 2}, highlight_)) << "the left side";
  EXPECT_TRUE(shown.Fills({w - 1, line + 1, w, h - 1}, highlight_)) << "the right side";
  EXPECT_TRUE(shown.Fills({w - 2, line + 2, w - 1, h - 2}, shadow_)) << "the right side";
  EXPECT_TRUE(shown.Fills({1, h - 1, w - 1, h}, highlight_)) << "the bottom";
  EXPECT_TRUE(shown.Fills({2, h - 2, w - 2, h - 1}, shadow_)) << "the bottom";
}

INSTANTIATE_TEST_SUITE_P(Boxes, GroupBoxFrameTest, testing::Values("GroupBox1", "GroupBox2"),
                         [](const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });

struct LongLabelCase {
  std::string_view box;
  std::string_view label;
};

void PrintTo(const LongLabelCase& c, std::ostream* out) { *out << c.label << " in " << c.box; }

class LongResultLabelTest : public GroupBoxTest, public testing::WithParamInterface<LongLabelCase> {};

// Past its box's edge nothing of the label shows, and where it crosses the
// right frame line its background hides the line.
TEST_P(LongResultLabelTest, IsCutAtTheBoxsOuterEdge) {
  const LongLabelCase& c = GetParam();
  form_->Texts().SetText(c.label, std::string(ControlNamed(c.label).text) + "1234567890.12345 1234567890.12345");
  const HWND label = form_->Control(c.label);
  const RECT place = PlaceInParent(label);
  const HWND box = form_->Control(c.box);
  RECT boxClient;
  GetClientRect(box, &boxClient);
  ASSERT_GT(place.right, boxClient.right) << "the label is no wider than its box";

  const ShownPixels shown = ShownBox(c.box);
  const int w = shown.Width();
  const RECT aboveLabel{w - 2, 0, w, place.top};
  const RECT alongLabel{w - 2, place.top, w, place.bottom};
  EXPECT_TRUE(shown.LineIn(aboveLabel, shadow_)) << "the right frame line above the label";
  EXPECT_FALSE(shown.LineIn(alongLabel, shadow_)) << "the right frame line along the label";
  EXPECT_FALSE(shown.Shows(alongLabel, highlight_)) << "the right frame line along the label";
  const RECT ink = shown.Ink({w - 20, place.top, w, place.bottom});
  EXPECT_GT(ink.right, ink.left) << "the text does not reach the box's edge";

  // Beside the box, on the page, nothing of the text.
  const HWND page = GetParent(box);
  const RECT boxOnPage = PlaceInParent(box);
  const RECT beside{boxOnPage.right, boxOnPage.top + place.top, boxOnPage.right + 20, boxOnPage.top + place.bottom};
  const ShownPixels onPage = SettledPixels(form_.form(), page);
  const RECT inkBeside = onPage.Ink(beside);
  EXPECT_FALSE(inkBeside.right > inkBeside.left) << "the text runs on past the box, at " << Text(inkBeside);
}

INSTANTIATE_TEST_SUITE_P(Labels, LongResultLabelTest,
                         testing::Values(LongLabelCase{"GroupBox1", "Label8"}, LongLabelCase{"GroupBox2", "Label13"}),
                         [](const testing::TestParamInfo<LongLabelCase>& info) {
                           return std::string(info.param.label);
                         });

// Where the pixels of two copies differ, for a failure's message.
std::string Differences(const ShownPixels& a, const ShownPixels& b) {
  int count = 0;
  RECT where{};
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.At(x, y) == b.At(x, y)) continue;
      ++count;
      const RECT pixel{x, y, x + 1, y + 1};
      UnionRect(&where, &where, &pixel);
    }
  }
  std::ostringstream text;
  text << count << " pixels differ, within " << Text(where);
  return text.str();
}

// Both boxes stand at one place on their pages. Each page is seen first after
// the shells page, which has no group box; shown again after the other page,
// it must look the same.
TEST_F(GroupBoxTest, PageShownAgainKeepsNothingOfTheOtherPagesBox) {
  const auto area = [this] {
    RECT rect = PlaceInParent(form_->Control("GroupBox1"));
    RECT other = PlaceInParent(form_->Control("GroupBox2"));
    UnionRect(&rect, &rect, &other);
    InflateRect(&rect, 2, 2);
    return rect;
  }();
  const auto shown = [&](std::string_view page) {
    form_->Input().ChangePage(page);
    return SettledPixels(form_.form(), form_->Control(page), area);
  };
  const ShownPixels sajt = shown("TabSheet1");
  shown("TabSheet3");
  const ShownPixels viztarozo = shown("TabSheet2");
  const ShownPixels sajtAgain = shown("TabSheet1");
  const ShownPixels viztarozoAgain = shown("TabSheet2");
  EXPECT_TRUE(sajtAgain == sajt) << "Sajt after Víztározó: " << Differences(sajt, sajtAgain);
  EXPECT_TRUE(viztarozoAgain == viztarozo) << "Víztározó after Sajt: " << Differences(viztarozo, viztarozoAgain);
}

}  // namespace
}  // namespace kelbrin::win32_test
