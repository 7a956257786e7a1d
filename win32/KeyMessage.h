#pragma once
// Native key messages as the keyboard functions' Keys: the keys the window
// decides (Tab, Enter, Escape, the arrows, Space) from WM_KEYDOWN and
// WM_SYSKEYDOWN, typed characters from WM_CHAR and WM_SYSCHAR, each marked as
// a repeat when the keyboard repeats a key held down.

#include <windows.h>

#include <optional>

#include "Keyboard.h"

namespace kelbrin {

// The modifiers as they stood when the message was posted: GetKeyState keeps
// pace with the messages taken from the queue.
Modifiers ModifiersOf(const MSG& message);

// The key `message` carries; none for any other message, for keys the window
// leaves to the control (F-keys, Home, Delete, ...) and for control characters.
std::optional<Key> KeyOf(const MSG& message);

}  // namespace kelbrin
