#pragma once
// Keys and clicks given as a user gives them: native input through SendInput,
// a key's modifiers pressed first and released last, a click at a point of
// the screen.

#include <windows.h>

#include "Keyboard.h"

namespace kelbrin::win32_test {

void Type(const Key& key);
// A key the rules have no code for (Backspace, Delete, End, a clipboard key
// with Ctrl), by its virtual key.
void PressKey(WORD virtualKey, Modifiers modifiers = {});

// The pointer to `onScreen`, then the left button pressed and let go there.
void ClickAt(POINT onScreen);
// The middle of `window`'s client area on the screen, where a button is clicked.
POINT MiddleOf(HWND window);

}  // namespace kelbrin::win32_test
