#include "Mouse.h"

#include "FocusOrder.h"

namespace kelbrin {

namespace {

using Action = ClickAnswer::Action;

// The focus moves to the tab strip before the page changes, so by the
// page-change rule it stays there. The page already shown, or one that is
// disabled, stays as it is.
ClickAnswer ClickOnTabStrip(const FormState& state, const FormControl& strip, std::string_view tab) {
  if (tab.empty()) return {};
  const bool changes = tab != state.activePage && !IsUnavailable(state, tab);
  return {Action::SelectTab, strip.name, changes ? tab : std::string_view()};
}

}  // namespace

ClickAnswer DecideClick(const FormState& state, const Click& click) {
  const FormControl& control = ControlNamed(click.control);
  if (!TakesFocusOnClick(control.kind) || !CanTakeFocus(state, control)) return {};
  switch (control.kind) {
    case ControlClass::PageControl:
      return ClickOnTabStrip(state, control, click.tab);
    case ControlClass::Edit:
      return {Action::FocusEdit, control.name, {}};
    case ControlClass::Button:
      return {Action::PressButton, control.name, {}};
    default:
      return {};
  }
}

}  // namespace kelbrin
