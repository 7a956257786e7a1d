#pragma once
// The main window's widgets, made from the window description: every control
// with its class, name, place at the design density, text, buddy and
// settings, inside a scroll area that fills the window.

class QWidget;

namespace kelbrin {

// Fills `window` with the described controls, sets its caption and size and
// shows the starting page. Returns the widget that holds the controls, the
// scroll area's content, still at the design geometry.
QWidget& BuildForm(QWidget& window);

}  // namespace kelbrin
