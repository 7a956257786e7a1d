#pragma once
// Which controls can hold the focus, and the order in which the keyboard moves
// it through the described window.
//
// The traversal list holds each container followed by its own children, the
// children of a container in tab order (the pages of the page control in page
// order). Tab steps through it stopping only at tab stops; the arrow keys step
// through the direct children of one container and ignore tab stops.

#include <string_view>
#include <vector>

#include "FormDescription.h"
#include "FormState.h"

namespace kelbrin {

using ControlList = std::vector<const FormControl*>;

// Edit boxes, buttons, the tab strip and the panel can hold the focus; labels,
// group boxes and pages never do.
constexpr bool TakesFocus(ControlClass kind) {
  return kind == ControlClass::Edit || kind == ControlClass::Button || kind == ControlClass::PageControl ||
         kind == ControlClass::Panel;
}
// Of those, a click focuses all but the panel, which only the arrow keys reach.
constexpr bool TakesFocusOnClick(ControlClass kind) { return TakesFocus(kind) && kind != ControlClass::Panel; }

// The windowed controls and pages directly in `container`, in tab order.
ControlList ChildControls(std::string_view container);
// Every windowed control and page under `container`, each followed by its children.
ControlList TraversalList(std::string_view container = kFormName);

// A page's place on its page control's tab strip, and the page at a place:
// empty for none.
int TabIndexOf(std::string_view page);
std::string_view PageAtTab(std::string_view pageControl, int tab);

// The front end says it is hidden or disabled.
bool IsUnavailable(const FormState& state, std::string_view control);
// It and every container up to the window are shown and enabled.
bool CanTakeFocus(const FormState& state, const FormControl& control);
// A tab stop that can take the focus.
bool CanTabTo(const FormState& state, const FormControl& control);

using FocusTest = bool (*)(const FormState& state, const FormControl& control);

// The first control after (or before) `from` that passes `accepts`, wrapping at
// both ends; `from` not in the list starts at the matching end. Null if none.
const FormControl* StepFocus(const FormState& state, const ControlList& controls, std::string_view from, bool forward,
                             FocusTest accepts);

// Whether `control` is `ancestor` or lies inside it.
bool IsInside(std::string_view control, std::string_view ancestor);

}  // namespace kelbrin
