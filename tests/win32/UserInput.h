#pragma once
// Keys, clicks and the wheel given as a user gives them: native input
// through SendInput, a key's modifiers pressed first and released last, a
// click or a turn of the wheel at a point of the screen.

#include <windows.h>

#include "KeyStroke.h"
#include "Keyboard.h"

namespace kelbrin::win32_test {

void Type(const Key& key);
// A key the rules have no code for (Backspace, Delete, End, a clipboard key
// with Ctrl), by its virtual key.
void PressKey(WORD virtualKey, Modifiers modifiers = {});

// Typed, or held: its modifiers and the key go down, the key goes down again
// for each repeat, as a held key does (the system marks each as a repeat),
// and all come up.
void Give(const Stroke& stroke);

// The pointer to `onScreen`, then the left button pressed and let go there.
void ClickAt(POINT onScreen);
// The middle of `window`'s client area on the screen, where a button is clicked.
POINT MiddleOf(HWND window);

// The pointer to `onScreen`, then a turn of the wheel there: `units` (120 a
// notch) towards the content's end, down or, when `horizontal`, to the right.
void TurnWheelAt(POINT onScreen, bool horizontal, int units);

}  // namespace kelbrin::win32_test
