/*
 * Finds a window's control description through the index both arrays share.
 */
#include "FormControls.h"

#include <algorithm>

namespace kelbrin {

const FormControl* FormControls::ControlOf(HWND window) const {
  const auto found = std::ranges::find(windows_, window);
  // Null gives null, even if an entry holds null.
  if (window == nullptr || found == windows_.end()) return nullptr;
  return &kFormControls[found - windows_.begin()];
}

}  // namespace kelbrin
