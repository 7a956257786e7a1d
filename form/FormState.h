#pragma once
// What the window's decisions need to know of a running window besides its
// description: where the focus is, which page is shown, and which controls are
// hidden or disabled on top of the pages that are not shown.

#include <span>
#include <string_view>

namespace kelbrin {

struct FormState {
  // The focused control by name; "PageControl1" when the tab strip has the
  // focus; empty when nothing in the window has it.
  std::string_view focused;
  std::string_view activePage;
  std::span<const std::string_view> unavailable;
};

}  // namespace kelbrin
