/*
 * Scales the design values in kForm1 to whole pixels.
 */
#include "DensityScaling.h"

#include <algorithm>
#include <cmath>

namespace kelbrin {

namespace {

int ScaleEdge(int edge, int textHeight) {
  return static_cast<int>(std::lround(static_cast<double>(edge) * textHeight / kForm1.designTextHeight));
}

}  // namespace

int WindowFontPixelHeight(double pixelsPerInch) {
  // At 144 pixels per inch, 11 gives 16.5, which rounds to 17.
  return std::max(1,
                  static_cast<int>(std::lround(kForm1.fontPixelHeight * pixelsPerInch / kForm1.designPixelsPerInch)));
}

Bounds ScaleToTextHeight(const Bounds& bounds, int textHeight) {
  const int left = ScaleEdge(bounds.left, textHeight);
  const int top = ScaleEdge(bounds.top, textHeight);
  // At text height 16, left 8 and width 85 give edges 10 and 114, so width 104; scaling the width
  // alone would give 105.
  return {left, top, ScaleEdge(bounds.Right(), textHeight) - left, ScaleEdge(bounds.Bottom(), textHeight) - top};
}

}  // namespace kelbrin
