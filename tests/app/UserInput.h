#pragma once
// Keys and clicks as a user gives them, for the drivers of the shared tables.
// On a real X server they go through xdotool, so they pass the X keymap, the
// pointer and Qt's xcb input handling before the window's rules see them;
// offscreen, Qt Test synthesizes the same key and mouse events. Failures are
// Qt Test failures of the running test.

#include <QPoint>

#include "KeyStroke.h"
#include "Keyboard.h"

class QWidget;

// Whether the keys and clicks go through a real X server.
bool ThroughX11();

// Skips the running test case's program when it runs on X without xdotool.
bool CanGiveInput();

// Gives a key's stroke to the focused widget of `form` (the form itself when
// nothing has the focus): typed, or held down, repeated and let go. The
// table's keys are ASCII letters, Space and named keys; the held ones, Space.
// On X a held key repeats as the server repeats it, after its repeat delay: the
// server drops a second press that XTEST gives for a key already down.
void Give(QWidget& form, const kelbrin::Stroke& stroke);

// Lets go of the keys a case held down and did not let go, as when it failed
// halfway: on X, the server would go on repeating them into the next case.
void LetGoOfHeldKeys();

// Turns the wheel with the pointer at `point` inside `widget`: `units` (120 a
// notch) towards the content's end, down or, when `horizontal`, to the right.
// Through X only whole notches, one a button press, as the core protocol has.
void TurnWheelAt(QWidget& widget, QPoint point, bool horizontal, int units);

// Clicks the left button at `point` inside `widget`.
void ClickAt(QWidget& widget, QPoint point);
