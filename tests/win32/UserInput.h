#pragma once
// Keys typed as a user types them: native input through SendInput, modifiers
// pressed first and released last.

#include "Keyboard.h"

namespace kelbrin::win32_test {

void Type(const Key& key);

}  // namespace kelbrin::win32_test
