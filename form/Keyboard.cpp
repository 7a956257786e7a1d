#include "Keyboard.h"

#include "Accelerator.h"
#include "FocusOrder.h"

namespace kelbrin {

namespace {

using Action = KeyAnswer::Action;

KeyAnswer Answer(Action action, std::string_view control = {}) { return {action, control}; }

bool Matches(std::string_view caption, char32_t typed) {
  const std::optional<char32_t> accelerator = AcceleratorOf(caption);
  return accelerator && MatchesAccelerator(typed, *accelerator);
}

bool IsButton(std::string_view control) {
  return !control.empty() && ControlNamed(control).kind == ControlClass::Button;
}

// Selecting the page already shown changes nothing, the focus included.
KeyAnswer SelectPage(const FormState& state, std::string_view page) {
  if (page == state.activePage) return Answer(Action::Nothing);
  return Answer(Action::SelectPage, page);
}

std::optional<KeyAnswer> OfferToChildren(const FormState& state, std::string_view container, char32_t typed);

// A button takes its accelerator only while it could take the focus, so of
// the three "&Megold" buttons only the one on the shown page reacts. The page
// control first tries its tabs in page order, then what is on its pages.
std::optional<KeyAnswer> Offer(const FormState& state, const FormControl& control, char32_t typed) {
  switch (control.kind) {
    case ControlClass::Button:
      if (Matches(control.text, typed) && CanTakeFocus(state, control)) return Answer(Action::Click, control.name);
      return std::nullopt;
    case ControlClass::PageControl:
      if (CanTakeFocus(state, control)) {
        for (const FormControl* page : ChildControls(control.name)) {
          if (Matches(page->text, typed) && !IsUnavailable(state, page->name)) return SelectPage(state, page->name);
        }
      }
      for (const FormControl* page : ChildControls(control.name)) {
        if (auto answer = OfferToChildren(state, page->name, typed)) return answer;
      }
      return std::nullopt;
    default:
      return OfferToChildren(state, control.name, typed);
  }
}

// In creation order; labels never accept, so only windowed controls are asked.
std::optional<KeyAnswer> OfferToChildren(const FormState& state, std::string_view container, char32_t typed) {
  for (const FormControl& child : kFormControls) {
    if (child.parent != container || child.kind == ControlClass::Label) continue;
    if (auto answer = Offer(state, child, typed)) return answer;
  }
  return std::nullopt;
}

// Only the key going down presses the button: the keyboard's repeats of a
// held Space are used up, so a press that a click or a focus change ended
// never starts again, and one press clicks once however long it is held.
KeyAnswer PressFocusedButton(const FormState& state, const Key& key) {
  return key.repeat ? Answer(Action::Nothing) : Answer(Action::PressButton, state.focused);
}

// Alt with a character other than Space is always an accelerator; without Alt
// only where the focused control has no use for typed characters. Ctrl and
// Ctrl+Alt (how some keyboards type characters) leave it to the control.
KeyAnswer DecideCharacter(const FormState& state, const Key& key) {
  const Modifiers& m = key.modifiers;
  if (m.ctrl) return Answer(Action::PassToControl);
  if (key.character == U' ') {
    if (m.alt) return Answer(Action::WindowMenu);
    if (HandlesKeysItself(state.focused)) return Answer(Action::PassToControl);
    if (IsButton(state.focused)) return PressFocusedButton(state, key);
  } else if (!m.alt && HandlesKeysItself(state.focused)) {
    return Answer(Action::PassToControl);
  }
  return OfferToChildren(state, kFormName, key.character).value_or(Answer(Action::Nothing));
}

KeyAnswer MoveFocus(const FormControl* to) {
  return to != nullptr ? Answer(Action::MoveFocus, to->name) : Answer(Action::Nothing);
}

// Ctrl+Tab steps through the pages, wrapping, from the tab strip or anything
// on a page; from a control outside the page control it does nothing.
KeyAnswer CyclePage(const FormState& state, bool forward) {
  const std::string_view pageControl = ControlNamed(state.activePage).parent;
  if (!IsInside(state.focused, pageControl)) return Answer(Action::Nothing);
  const ControlList pages = ChildControls(pageControl);
  const FormControl* next =
      StepFocus(state, pages, state.activePage, forward, [](const FormState&, const FormControl&) { return true; });
  return SelectPage(state, next->name);
}

KeyAnswer DecideTabKey(const FormState& state, const Modifiers& m) {
  if (m.alt) return Answer(Action::PassToControl);  // the window manager's
  const bool forward = !m.shift;
  if (m.ctrl) return CyclePage(state, forward);
  return MoveFocus(StepFocus(state, TraversalList(), state.focused, forward, CanTabTo));
}

// Only from a control that leaves the arrows to the window: through the direct
// children of its container, tab stops ignored, with any modifiers held.
KeyAnswer DecideArrow(const FormState& state, bool forward) {
  if (state.focused.empty()) return Answer(Action::Nothing);
  if (HandlesKeysItself(state.focused)) return Answer(Action::PassToControl);
  const ControlList siblings = ChildControls(ControlNamed(state.focused).parent);
  return MoveFocus(StepFocus(state, siblings, state.focused, forward, CanTakeFocus));
}

}  // namespace

KeyAnswer DecideKey(const FormState& state, const Key& key) {
  const Modifiers& m = key.modifiers;
  switch (key.code) {
    case KeyCode::Character:
      return DecideCharacter(state, key);
    case KeyCode::Tab:
      return DecideTabKey(state, m);
    case KeyCode::Enter:
      if (IsButton(state.focused) && !m.shift && !m.ctrl && !m.alt) return Answer(Action::Click, state.focused);
      return Answer(Action::Nothing);
    case KeyCode::Escape:
      return Answer(Action::Nothing);  // the window never closes on Escape
    case KeyCode::Left:
    case KeyCode::Up:
      return DecideArrow(state, false);
    case KeyCode::Right:
    case KeyCode::Down:
      return DecideArrow(state, true);
    case KeyCode::Other:
      break;
  }
  return Answer(Action::PassToControl);
}

std::string_view FocusAfterPageChange(const FormState& state, std::string_view page) {
  if (!IsInside(state.focused, state.activePage)) return {};
  const FormState after{state.focused, page, state.unavailable};
  const FormControl* first = StepFocus(after, TraversalList(page), {}, true, CanTabTo);
  return first != nullptr ? first->name : std::string_view();
}

std::string_view FirstFocus(const FormState& state) {
  const FormControl* first = StepFocus(state, TraversalList(), {}, true, CanTabTo);
  return first != nullptr ? first->name : std::string_view();
}

bool HandlesKeysItself(std::string_view control) {
  if (control.empty()) return false;
  const ControlClass kind = ControlNamed(control).kind;
  return kind == ControlClass::Edit || kind == ControlClass::PageControl;
}

bool IsDrawnAsDefault(const FormState& state, std::string_view button) {
  return IsButton(button) && state.focused == button;
}

}  // namespace kelbrin
