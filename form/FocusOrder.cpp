/*
 * Works out focus movement from the constant control table and the state passed in, keeping
 * nothing between calls. ChildControls and TraversalList build lists of pointers into that table,
 * and StepFocus walks such a list as a ring, putting each candidate to the caller's test. The
 * walks up through the parents rely on every chain ending at the window.
 */
#include "FocusOrder.h"

#include <algorithm>

namespace kelbrin {
namespace {

// The classic algorithms, not std::ranges': emscripten's libc++ has none of the latter.
auto Named(std::string_view name) {
  return [name](const FormControl* control) { return control->name == name; };
}

}  // namespace

ControlList ChildControls(std::string_view container) {
  ControlList children;
  for (const FormControl& control : kFormControls) {
    // Pages pass this test although they all carry kNoTabOrder; equal keys are what lets the
    // stable sort keep their table order.
    if (control.parent != container || control.kind == ControlClass::Label) continue;
    children.push_back(&control);
  }
  // Pages carry no tab order: they keep their page order, which stable_sort leaves.
  std::stable_sort(children.begin(), children.end(),
                   [](const FormControl* a, const FormControl* b) { return a->tabOrder < b->tabOrder; });
  return children;
}

ControlList TraversalList(std::string_view container) {
  ControlList controls;
  for (const FormControl* child : ChildControls(container)) {
    controls.push_back(child);
    const ControlList below = TraversalList(child->name);
    controls.insert(controls.end(), below.begin(), below.end());
  }
  return controls;
}

int TabIndexOf(std::string_view page) {
  // Only pages sit on a page control, so the place among its children is the tab index:
  // "TabSheet3" gives 2.
  const ControlList pages = ChildControls(ControlNamed(page).parent);
  return static_cast<int>(std::find_if(pages.begin(), pages.end(), Named(page)) - pages.begin());
}

std::string_view PageAtTab(std::string_view pageControl, int tab) {
  const ControlList pages = ChildControls(pageControl);
  return tab >= 0 && tab < static_cast<int>(pages.size()) ? pages[static_cast<size_t>(tab)]->name : std::string_view();
}

bool IsUnavailable(const FormState& state, std::string_view control) {
  return std::find(state.unavailable.begin(), state.unavailable.end(), control) != state.unavailable.end();
}

bool CanTakeFocus(const FormState& state, const FormControl& control) {
  // The test for the window comes last in each round: ControlNamed throws for kFormName, which is
  // no entry of the table.
  for (const FormControl* c = &control;; c = &ControlNamed(c->parent)) {
    if (IsUnavailable(state, c->name)) return false;
    if (c->kind == ControlClass::TabSheet && c->name != state.activePage) return false;
    if (IsOnWindow(*c)) return true;
  }
}

bool CanTabTo(const FormState& state, const FormControl& control) {
  return control.tabStop && CanTakeFocus(state, control);
}

const FormControl* StepFocus(const FormState& state, const ControlList& controls, std::string_view from, bool forward,
                             FocusTest accepts) {
  const auto n = static_cast<std::ptrdiff_t>(controls.size());
  const auto found = std::find_if(controls.begin(), controls.end(), Named(from));
  const std::ptrdiff_t start = found == controls.end() ? -1 : found - controls.begin();
  for (std::ptrdiff_t step = 1; step <= n; ++step) {
    // With n = 4 and start = 1, forward tries 2, 3, 0, 1 and backward 0, 3, 2, 1, so `from` itself
    // comes last. Adding n - step instead of subtracting step keeps the remainder from going
    // negative.
    const std::ptrdiff_t i = start < 0 ? (forward ? step - 1 : n - step) : (start + (forward ? step : n - step)) % n;
    if (accepts(state, *controls[static_cast<size_t>(i)])) return controls[static_cast<size_t>(i)];
  }
  return nullptr;
}

bool IsInside(std::string_view control, std::string_view ancestor) {
  // An empty name means nothing has the focus; ControlNamed would throw on it.
  if (control.empty()) return false;
  for (const FormControl* c = &ControlNamed(control);; c = &ControlNamed(c->parent)) {
    if (c->name == ancestor) return true;
    if (IsOnWindow(*c)) return c->parent == ancestor;
  }
}

}  // namespace kelbrin
