#pragma once
// Fitting the described geometry to the font actually in use.
//
// The form is laid out for "MS Sans Serif" with a character height of 11
// pixels, in which the text "0" is 13 pixels high. A substitute font with
// another height scales every edge by (height / 13), so text never overflows
// its control.

#include <QFont>
#include <QRect>

#include <string_view>

#include "FormDescription.h"
#include "NativeControls.h"

class QLabel;

namespace kelbrin {

// A described place and size in Qt's terms.
QRect ToQRect(const Bounds& bounds);

// The window font: DejaVu Sans Condensed, which measures as the designed "MS
// Sans Serif" does, at an 11-pixel character height at 96 pixels per inch,
// scaled to `logicalDpi`. Under a device pixel ratio other than 1 Qt keeps the
// logical density at 96 and scales the pixels itself.
QFont WindowFont(double logicalDpi);

// Places the described controls at their design places scaled to the content's
// font, gives edit boxes their font-derived height, sizes the labels to their
// captions and makes the content just large enough for its controls.
void ApplyFormMetrics(const NativeControls& controls);

// Sizes `label` to `caption` (UTF-8), as every label sizes itself.
void FitLabelToCaption(QLabel& label, std::string_view caption);

}  // namespace kelbrin
