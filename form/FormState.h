#pragma once
// What the window's decisions need to know of a running window besides its
// description: where the focus is, which page is shown, and which controls are
// hidden or disabled on top of the pages that are not shown.

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "FormDescription.h"

namespace kelbrin {

struct FormState {
  // The focused control by name; "PageControl1" when the tab strip has the
  // focus; empty when nothing in the window has it.
  std::string_view focused;
  std::string_view activePage;
  std::span<const std::string_view> unavailable;
};

// What a window knows of one of its described controls by itself, whatever
// its containers: whether its native control still exists (the focus moves
// while a window's controls are destroyed), and whether it is hidden or
// disabled.
struct ControlStatus {
  bool exists = true;
  bool hidden = false;
  bool disabled = false;
};

using ControlStatusQuery = std::function<ControlStatus(const FormControl& control)>;

// The state of a window focused on `focused` and showing `activePage`, each
// described control as `statusOf` tells it, listed in `unavailable`, which
// the state refers to. A page's own hiding is not counted: both toolkits hide
// the pages that are not shown, and which page shows is `activePage`.
FormState StateOf(std::string_view focused, std::string_view activePage, const ControlStatusQuery& statusOf,
                  std::vector<std::string_view>& unavailable);

}  // namespace kelbrin
