#pragma once
// The regional formats the program follows: of them it uses only DecimalMark.
// The window keeps the user's current mark here, the one place it is held; every
// solve operation the window runs is handed it.

#include "DecimalMark.h"

namespace kelbrin {

// Reads the user's regional formats again (from LC_ALL, LC_NUMERIC or LANG as
// they are now). Texts already shown keep their mark; the next conversion uses
// the new one.
void ReadRegionalSettings();

// The decimal mark as last read; "." before the first read.
DecimalMark RegionalDecimalMark();

}  // namespace kelbrin
