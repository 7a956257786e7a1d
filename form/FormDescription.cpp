// The description's own consistency, checked once at compile time: a mistake in
// a new entry stops the build instead of surfacing as a misplaced control.

#include "FormDescription.h"

namespace kelbrin {
namespace {

constexpr bool IsContainer(std::string_view name) {
  if (name == kFormName) return true;
  const ControlClass kind = ControlNamed(name).kind;
  return kind == ControlClass::PageControl || kind == ControlClass::TabSheet || kind == ControlClass::GroupBox;
}

constexpr bool NamesAreUnique() {
  for (size_t i = 0; i < std::size(kFormControls); ++i)
    for (size_t j = i + 1; j < std::size(kFormControls); ++j)
      if (kFormControls[i].name == kFormControls[j].name) return false;
  return true;
}

// A parent comes before its children, so a front end can create in table order.
constexpr bool ParentsPrecedeChildren() {
  for (size_t i = 0; i < std::size(kFormControls); ++i) {
    const FormControl& control = kFormControls[i];
    if (IsOnWindow(control)) continue;
    if (!IsContainer(control.parent)) return false;
    bool seen = false;
    for (size_t j = 0; j < i; ++j) seen = seen || kFormControls[j].name == control.parent;
    if (!seen) return false;
  }
  return true;
}

// Pages, and only pages, sit on the page control.
constexpr bool PagesOnPageControl() {
  for (const FormControl& control : kFormControls) {
    const bool onPageControl = !IsOnWindow(control) && ControlNamed(control.parent).kind == ControlClass::PageControl;
    if (onPageControl != (control.kind == ControlClass::TabSheet)) return false;
  }
  return true;
}

// Windowed children of one container number 0, 1, 2, ... with no gap or repeat;
// labels and pages carry none.
constexpr bool TabOrdersAreDense() {
  for (const FormControl& control : kFormControls) {
    const bool windowed = control.kind != ControlClass::Label && control.kind != ControlClass::TabSheet;
    if (windowed != (control.tabOrder != kNoTabOrder)) return false;
    if (!windowed) continue;
    int siblings = 0;
    int same = 0;
    for (const FormControl& other : kFormControls) {
      if (other.parent != control.parent || other.tabOrder == kNoTabOrder) continue;
      ++siblings;
      if (other.tabOrder == control.tabOrder) ++same;
    }
    if (same != 1 || control.tabOrder >= siblings) return false;
  }
  return true;
}

constexpr bool LabelsNameEditBoxes() {
  for (const FormControl& control : kFormControls) {
    if (control.labelFor.empty()) continue;
    if (control.kind != ControlClass::Label || ControlNamed(control.labelFor).kind != ControlClass::Edit) return false;
  }
  return true;
}

// The page a control lies on; the window itself for a control outside the pages.
constexpr std::string_view PageOf(std::string_view name) {
  for (const FormControl* c = &ControlNamed(name); !IsOnWindow(*c); c = &ControlNamed(c->parent))
    if (c->kind == ControlClass::TabSheet) return c->name;
  return kFormName;
}

// Buttons, and only buttons, do something when clicked; each puzzle is solved
// by one button, which shares a page with the puzzle's inputs.
constexpr bool ButtonsHaveActions() {
  for (const FormControl& control : kFormControls) {
    if ((control.kind == ControlClass::Button) == (control.onClick.kind == ClickAction::Kind::None)) return false;
  }
  for (const Puzzle& puzzle : kPuzzles) {
    int buttons = 0;
    for (const FormControl& control : kFormControls) {
      // By name: under the sanitizers a global's address is no constant to compare.
      const ClickAction& action = control.onClick;
      if (action.kind != ClickAction::Kind::SolvePuzzle || action.puzzle->name != puzzle.name) continue;
      ++buttons;
      if (PageOf(control.name) != PageOf(puzzle.inputs.front().control)) return false;
    }
    if (buttons != 1) return false;
  }
  return true;
}

static_assert(NamesAreUnique());
static_assert(ParentsPrecedeChildren());
static_assert(PagesOnPageControl());
static_assert(TabOrdersAreDense());
static_assert(LabelsNameEditBoxes());
static_assert(ButtonsHaveActions());
static_assert(ControlNamed(kForm1.activePage).kind == ControlClass::TabSheet);

}  // namespace
}  // namespace kelbrin
