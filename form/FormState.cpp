/*
 * Asks the front end about each described control and packs the answers into a FormState.
 */
#include "FormState.h"

namespace kelbrin {

FormState StateOf(std::string_view focused, std::string_view activePage, const ControlStatusQuery& statusOf,
                  std::vector<std::string_view>& unavailable) {
  unavailable.clear();
  for (const FormControl& control : kFormControls) {
    const ControlStatus status = statusOf(control);
    const bool hidden = status.hidden && control.kind != ControlClass::TabSheet;
    if (!status.exists || hidden || status.disabled) unavailable.push_back(control.name);
  }
  // The state only views the caller's vector, which must outlive it and stay unmodified meanwhile.
  return {focused, activePage, unavailable};
}

}  // namespace kelbrin
