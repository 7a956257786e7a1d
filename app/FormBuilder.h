#pragma once
// The main window's widgets, made from the window description: every control
// with its class, name, place at the design density, text, buddy, focus policy
// and the settings of its kind, inside a scroll area that fills the window.

#include "NativeControls.h"

class QWidget;

namespace kelbrin {

// Fills `window` with the described controls, sets its caption and size and
// shows the starting page. Returns the index of the controls, still at the
// design geometry.
NativeControls BuildForm(QWidget& window);

}  // namespace kelbrin
