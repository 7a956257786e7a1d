#pragma once
// Fitting the described geometry to the display's density and the font in use.
//
// The form is laid out at 96 pixels per inch for a window font whose text "0"
// is 13 pixels high. At another density the font's pixel height follows the
// density; when the font then measures another text height, every control's
// edges are scaled by (measured height / 13), so text never overflows its
// control and controls that touch stay touching.

#include "FormDescription.h"

namespace kelbrin {

// The window font's character height in pixels at `pixelsPerInch`, at least 1.
int WindowFontPixelHeight(double pixelsPerInch);

// `bounds` with each edge multiplied by textHeight / 13 and rounded to the
// nearest pixel; widths and heights are the differences of the scaled edges.
Bounds ScaleToTextHeight(const Bounds& bounds, int textHeight);

}  // namespace kelbrin
