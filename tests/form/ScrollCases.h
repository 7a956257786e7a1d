#pragma once
// The window's scroll bars as one table of cases: the client area resized to
// one size after another, and the bars it shows at the last. A size is the
// client area without any scroll bar, for the content at the designed 529 x 337;
// a driver whose font scales the content shifts each size by the difference.
// The same rows run against the rules alone (no display), the Qt window
// offscreen and through a real X server, and the Windows window under wine.
// Each holds for any scroll bar thickness from 4 to 30 pixels.

#include <ostream>
#include <string_view>
#include <vector>

#include "Scrolling.h"

namespace kelbrin::scroll_cases {

struct ScrollCase {
  std::string_view name;
  std::vector<Size> clientSizes;  // one after the other
  ScrollBars barsAfter;
};

// A failing row is named by its case, not printed as bytes.
inline void PrintTo(const ScrollCase& c, std::ostream* out) { *out << c.name; }

inline constexpr ScrollBars kNone{false, false};
inline constexpr ScrollBars kHorizontal{true, false};
inline constexpr ScrollBars kVertical{false, true};
inline constexpr ScrollBars kBoth{true, true};

inline const std::vector<ScrollCase>& Cases() {
  static const std::vector<ScrollCase> cases = {
      {"just the content", {{529, 337}}, kNone},
      {"larger than the content", {{800, 600}}, kNone},
      {"smaller both ways", {{300, 200}}, kBoth},
      {"narrower only", {{500, 400}}, kHorizontal},
      {"lower only", {{600, 300}}, kVertical},
      {"narrower, and the bar leaves too little height", {{500, 340}}, kBoth},
      {"lower, and the bar leaves too little width", {{531, 300}}, kBoth},
      {"one pixel narrower", {{528, 400}}, kHorizontal},
      // However the window came to a size, it shows that size's bars.
      {"shrunk, then enlarged past the content", {{300, 200}, {530, 344}}, kNone},
      {"narrowed, then enlarged past the content", {{514, 402}, {530, 344}}, kNone},
      {"lowered, then enlarged past the content", {{700, 250}, {530, 344}}, kNone},
      {"enlarged, then shrunk", {{800, 600}, {300, 200}}, kBoth},
      {"shrunk, then widened only", {{300, 200}, {600, 200}}, kVertical},
  };
  return cases;
}

}  // namespace kelbrin::scroll_cases
