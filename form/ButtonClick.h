#pragma once
// A click on a button carried out as the control table says: the window closes,
// or the button's puzzle is solved on the window's texts.

#include <functional>
#include <string_view>

#include "ControlTexts.h"
#include "DecimalMark.h"

namespace kelbrin {

// A CalcError of the solve operation escapes to the caller, with the outputs
// written before it in place.
void PerformClick(std::string_view button, ControlTexts& texts, DecimalMark mark,
                  const std::function<void()>& closeWindow);

}  // namespace kelbrin
