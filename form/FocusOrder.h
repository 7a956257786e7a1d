#pragma once
// The order in which the keyboard moves the focus through the described window.
//
// The traversal list holds each container followed by its own children, the
// children of a container in tab order (the pages of the page control in page
// order). Tab steps through it stopping only at tab stops; the arrow keys step
// through the direct children of one container and ignore tab stops.

#include <string_view>
#include <vector>

#include "FormDescription.h"
#include "KeyboardState.h"

namespace kelbrin {

using ControlList = std::vector<const FormControl*>;

// The windowed controls and pages directly in `container`, in tab order.
ControlList ChildControls(std::string_view container);
// Every windowed control and page under `container`, each followed by its children.
ControlList TraversalList(std::string_view container = kFormName);

// The front end says it is hidden or disabled.
bool IsUnavailable(const KeyboardState& state, std::string_view control);
// It and every container up to the window are shown and enabled.
bool CanTakeFocus(const KeyboardState& state, const FormControl& control);
// A tab stop that can take the focus.
bool CanTabTo(const KeyboardState& state, const FormControl& control);

using FocusTest = bool (*)(const KeyboardState& state, const FormControl& control);

// The first control after (or before) `from` that passes `accepts`, wrapping at
// both ends; `from` not in the list starts at the matching end. Null if none.
const FormControl* StepFocus(const KeyboardState& state, const ControlList& controls, std::string_view from,
                             bool forward, FocusTest accepts);

// Whether `control` is `ancestor` or lies inside it.
bool IsInside(std::string_view control, std::string_view ancestor);

}  // namespace kelbrin
