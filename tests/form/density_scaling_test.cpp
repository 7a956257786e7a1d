// Display-density scaling of the described geometry.

#include <gtest/gtest.h>

#include <algorithm>

#include "DensityScaling.h"

namespace kelbrin {
namespace {

struct ScaleCase {
  const char* name;
  Bounds bounds;
  int textHeight;
  Bounds scaled;
};

class ScaleToTextHeightTest : public testing::TestWithParam<ScaleCase> {};

// Left and right edges are rounded separately and the width is their difference. At text height
// 20, the edges 8 and 161 become 12 and 248, so the width is 236; scaling 153 by itself would give
// 235. Rounding sizes on their own could open gaps between neighbours or make them overlap.
TEST_P(ScaleToTextHeightTest, ScalesEdgesNotSizes) {
  EXPECT_EQ(ScaleToTextHeight(GetParam().bounds, GetParam().textHeight), GetParam().scaled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleToTextHeightTest,
    testing::Values(ScaleCase{"design_height_changes_nothing", {8, 16, 153, 21}, 13, {8, 16, 153, 21}},
                    // 144 dpi: "0" measures 19 or 20 pixels; 8*20/13 = 12.3, 161*20/13 = 247.7.
                    ScaleCase{"half_as_large_again", {8, 16, 153, 21}, 20, {12, 25, 236, 32}},
                    // Two controls that touch (right edge 75 = left edge 75) still touch.
                    ScaleCase{"touching_edges_stay_touching_a", {0, 0, 75, 25}, 17, {0, 0, 98, 33}},
                    ScaleCase{"touching_edges_stay_touching_b", {75, 0, 75, 25}, 17, {98, 0, 98, 33}},
                    // 4.5 rounds away from zero: 13 * 4.5 / 13.
                    ScaleCase{"halves_round_up", {9, 0, 9, 9}, 6, {4, 0, 4, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// The content extent scaled as a control is scaled ends where the scaled
// controls on the window end, at any text height: rounding keeps the largest
// edge the largest, so a window sizes its content from the one extent.
TEST(ContentExtentTest, ScaledEndsWhereTheScaledControlsEnd) {
  for (int textHeight = 1; textHeight <= 4 * kForm1.designTextHeight; ++textHeight) {
    int right = 0;
    int bottom = 0;
    for (const FormControl& control : kFormControls) {
      if (!IsOnWindow(control)) continue;
      const Bounds placed = ScaleToTextHeight(control.bounds, textHeight);
      right = std::max(right, placed.Right());
      bottom = std::max(bottom, placed.Bottom());
    }
    EXPECT_EQ(ScaleToTextHeight(kContentExtent, textHeight), (Bounds{0, 0, right, bottom}))
        << "text height " << textHeight;
  }
}

struct FontCase {
  double pixelsPerInch;
  int height;
};

class WindowFontPixelHeightTest : public testing::TestWithParam<FontCase> {};

TEST_P(WindowFontPixelHeightTest, FollowsTheDensity) {
  EXPECT_EQ(WindowFontPixelHeight(GetParam().pixelsPerInch), GetParam().height);
}

// The expected heights follow 11 pixels per 96 dpi, rounded to the nearest pixel with halves going
// up: 144 * 11 / 96 = 16.5 gives 17. The last two cases hold the result at 1 or more, even for a
// density of 0.
INSTANTIATE_TEST_SUITE_P(Densities, WindowFontPixelHeightTest,
                         testing::Values(FontCase{96, 11}, FontCase{120, 14}, FontCase{144, 17}, FontCase{192, 22},
                                         FontCase{72, 8}, FontCase{1, 1}, FontCase{0, 1}));

}  // namespace
}  // namespace kelbrin
