#pragma once
// The main window's native controls, made from the window description: each
// control of kFormControls created in its container, at its place in the
// window font, with its text and the settings of its kind.

#include <windows.h>

#include <string_view>

#include "NativeControls.h"
#include "WindowFont.h"

namespace kelbrin {

// Creates every control inside `content`, the page kForm1.activePage shown and
// the other pages hidden. Throws std::runtime_error naming a control that
// could not be created.
NativeControls BuildForm(HWND content, const WindowFont& font);

// Sizes `label` to `caption` (UTF-8), as every label sizes itself.
void FitLabelToCaption(HWND label, std::string_view caption);

}  // namespace kelbrin
