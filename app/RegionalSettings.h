#pragma once
// The regional formats the program follows: of them it uses only DecimalMark.

namespace kelbrin {

// Reads the user's regional formats again (from LC_ALL, LC_NUMERIC or LANG as
// they are now). Texts already shown keep their mark; the next conversion uses
// the new one.
void ReadRegionalSettings();

}  // namespace kelbrin
