#pragma once
// The application's title: the caption of every error box, and what the
// desktop shows for the program where it can tell it apart from the window.

#include "ProjectVersion.h"

namespace kelbrin {

inline constexpr char kApplicationTitle[] = KELBRIN_APPLICATION_TITLE;

// The caption of the box that tells why start-up failed, before the
// application and its title are up.
inline constexpr char kStartupErrorCaption[] = "Application Error";

}  // namespace kelbrin
