#pragma once
// How near its designed width a label that sized itself to its caption must
// be in a font that stands in for the designed one: within 8 %, and 2 pixels
// for the narrowest labels. Each window's font test holds every label with a
// fixed caption to it.

#include <algorithm>

namespace kelbrin {

constexpr int LabelWidthTolerance(int designedWidth) { return std::max(2, designedWidth * 8 / 100); }

}  // namespace kelbrin
