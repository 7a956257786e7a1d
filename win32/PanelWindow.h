#pragma once
// The panel: a face-coloured rectangle with a raised 1-pixel bevel and its
// caption centred both ways. It can hold the keyboard focus but draws no mark
// for it, and a click on it leaves the focus where it is.

#include <windows.h>

namespace kelbrin {

inline constexpr wchar_t kPanelClass[] = L"KelbrinPanel";

void RegisterPanelClass(HINSTANCE instance);

}  // namespace kelbrin
