#pragma once
// Keys and clicks as a user gives them, for the drivers of the shared tables.
// On a real X server they go through xdotool, so they pass the X keymap, the
// pointer and Qt's xcb input handling before the window's rules see them;
// offscreen, Qt Test synthesizes the same key and mouse events. Failures are
// Qt Test failures of the running test.

#include <QPoint>

#include "Keyboard.h"

class QWidget;

// Whether the keys and clicks go through a real X server.
bool ThroughX11();

// Skips the running test case's program when it runs on X without xdotool.
bool CanGiveInput();

// Types `key` into the focused widget of `form` (the form itself when nothing
// has the focus); the table's keys are ASCII letters, Space and named keys.
void TypeKey(QWidget& form, const kelbrin::Key& key);

// Clicks the left button at `point` inside `widget`.
void ClickAt(QWidget& widget, QPoint point);
