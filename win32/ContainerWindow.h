#pragma once
// The plain window that holds other controls: the scrolled content of the main
// window, each tab page and each group box. It paints the face colour and
// hands its children's notifications on to the main window, which alone
// decides what a click or a colour is.

#include <windows.h>

namespace kelbrin {

inline constexpr wchar_t kContainerClass[] = L"KelbrinContainer";

void RegisterContainerClass(HINSTANCE instance);

}  // namespace kelbrin
