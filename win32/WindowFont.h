#pragma once
// The window font at the screen's density, and what the layout needs to know
// of it: the height of the text "0", which decides whether the described
// geometry is scaled, and the line height, which sizes the edit boxes.

#include "FormDescription.h"
#include "Handles.h"

namespace kelbrin {

struct WindowFont {
  UniqueFont font;
  int textHeight = 0;  // of "0"; the description is laid out for kForm1.designTextHeight
  int lineHeight = 0;

  // A control's place in the font: the described one, or scaled by the measured
  // text height when it differs from the designed one.
  Bounds Place(const Bounds& described) const;
};

// kForm1's font at the system's density. Null font when it cannot be made.
WindowFont CreateWindowFont();

}  // namespace kelbrin
