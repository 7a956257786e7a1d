#pragma once
// The application's title: the caption of every error box, and what the
// desktop shows for the program where it can tell it apart from the window.

namespace kelbrin {

inline constexpr char kApplicationTitle[] = "VUvevavav";

}  // namespace kelbrin
