#pragma once
// The window's keyboard decided in plain code: given a key and the window's
// state, what happens. Accelerators, Enter, Space, Escape, Tab and the arrow
// keys, Ctrl+Tab between pages and where the focus goes when the page changes.
//
// A front end turns its native key event into a Key as the key goes down (and
// as the keyboard repeats it), asks DecideKey and carries out the answer with
// native calls; a key going up is never decided. What the answer passes to the
// control (caret keys, clipboard keys, the tab strip's own arrows, typing, a
// button's press by Space) is the toolkit's own behaviour.

#include <string_view>

#include "FormState.h"

namespace kelbrin {

enum class KeyCode { Character, Tab, Enter, Escape, Left, Right, Up, Down, Other };

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

struct Key {
  KeyCode code = KeyCode::Other;
  char32_t character = 0;  // the typed character of a KeyCode::Character, Space included
  Modifiers modifiers;
  bool repeat = false;  // the keyboard repeating a key held down, not the key going down
};

struct KeyAnswer {
  enum class Action {
    PassToControl,  // the focused control (or the toolkit) handles the key as usual
    MoveFocus,      // to `control`, as the keyboard does: an edit box selects its text
    SelectPage,     // show page `control`; where the focus goes is the page-change rule's
    // Click button `control`; the focus stays where it is. A press of that
    // button in progress (Space held on it) ends with the click, as a native
    // click ends it, so letting the key go clicks it no more.
    Click,
    // Space on a button: the focused button `control` takes the key itself, as
    // a native push button does. It is drawn pressed while the key is held and
    // clicked once, through the window's one click handler, when the key is let
    // go; unless the press ended first, by a click of it, by the focus leaving
    // it (Tab, an accelerator's page change) or by a press of the mouse.
    PressButton,
    // Alt+Space: the system's window menu. No control sees the key, nor takes
    // it as an accelerator: Windows opens the menu; on a desktop whose window
    // manager keeps the menu, the manager takes the key before the window does.
    WindowMenu,
    Nothing,  // the key is used up and nothing happens
  };
  Action action = Action::Nothing;
  std::string_view control;

  bool operator==(const KeyAnswer&) const = default;
};

KeyAnswer DecideKey(const FormState& state, const Key& key);

// The page-change rule: where the focus goes when `page` replaces the active
// page, however the change came about (accelerator, Ctrl+Tab, the tab strip's
// keys, a click on a tab): the first tab stop of the new page when the focus
// was inside the page being left; empty when the focus stays where it is. A
// front end applies it at the one place where it changes the page.
std::string_view FocusAfterPageChange(const FormState& state, std::string_view page);

// The control that gets the focus when the window first activates: the first
// tab stop of the whole window.
std::string_view FirstFocus(const FormState& state);

// Whether the focused control takes typed characters and the arrow keys
// itself: edit boxes and the tab strip do, buttons and the panel do not.
bool HandlesKeysItself(std::string_view control);

// A focused button is drawn as the default button: Enter clicks it.
bool IsDrawnAsDefault(const FormState& state, std::string_view button);

}  // namespace kelbrin
