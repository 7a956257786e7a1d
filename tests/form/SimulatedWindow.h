#pragma once
// A window as far as the rules see it, carrying out their answers the way a
// front end does: the page-change rule applied where the page changes, a
// focused edit box selecting its text only when the keyboard entered it, and
// what both toolkits' native controls do with the keys passed on to them: the
// tab strip's own Left and Right keys give the neighbouring page, without
// wrapping, and a button that Space presses is clicked when the key is let go,
// unless its press ended before (a click of it, the focus leaving it, a press
// of the mouse).

#include <string_view>
#include <vector>

#include "FocusOrder.h"
#include "KeyStroke.h"
#include "Keyboard.h"
#include "Mouse.h"

namespace kelbrin {

struct SimulatedWindow {
  FormState state;
  std::vector<std::string_view> clicks;  // the buttons clicked, in order
  bool closed = false;                   // a clicked button closed the window
  bool focusMovedByKeyboard = false;
  std::string_view pressed;  // the button a held Space presses, drawn pressed
  bool windowMenu = false;   // the system's window menu was asked for

  void ChangePage(std::string_view page) {
    const std::string_view focus = FocusAfterPageChange(state, page);
    state.activePage = page;
    if (!focus.empty()) Focus(focus, true);
  }

  void Focus(std::string_view control, bool byKeyboard) {
    if (control != state.focused) pressed = {};
    state.focused = control;
    focusMovedByKeyboard = byKeyboard;
  }

  void Give(const Stroke& stroke) {
    switch (stroke.motion) {
      case Motion::Type:
        Press(stroke.key);
        break;
      case Motion::Down:
      case Motion::Repeat:
        KeyDown(stroke.key);
        break;
      case Motion::Up:
        KeyUp(stroke.key);
        break;
    }
  }

  // A key typed: pressed and let go.
  void Press(const Key& key) {
    KeyDown(key);
    KeyUp(key);
  }

  void Press(const Click& click) {
    pressed = {};
    const ClickAnswer answer = DecideClick(state, click);
    switch (answer.action) {
      case ClickAnswer::Action::SelectTab:
        Focus(answer.control, false);
        if (!answer.page.empty()) ChangePage(answer.page);
        break;
      case ClickAnswer::Action::FocusEdit:
        Focus(answer.control, false);
        break;
      case ClickAnswer::Action::PressButton:
        Focus(answer.control, false);
        ClickButton(answer.control);
        break;
      case ClickAnswer::Action::Nothing:
        break;
    }
  }

 private:
  void KeyDown(const Key& key) {
    const KeyAnswer answer = DecideKey(state, key);
    switch (answer.action) {
      case KeyAnswer::Action::MoveFocus:
        Focus(answer.control, true);
        break;
      case KeyAnswer::Action::SelectPage:
        ChangePage(answer.control);
        break;
      case KeyAnswer::Action::Click:
        ClickButton(answer.control);
        break;
      case KeyAnswer::Action::PressButton:
        pressed = answer.control;
        break;
      case KeyAnswer::Action::WindowMenu:
        windowMenu = true;
        break;
      case KeyAnswer::Action::PassToControl:
        if (!state.focused.empty() && ControlNamed(state.focused).kind == ControlClass::PageControl) StepTab(key);
        break;
      case KeyAnswer::Action::Nothing:
        break;
    }
  }

  // The key going up goes to the focused control: a button that Space still
  // presses is the focused one.
  void KeyUp(const Key& key) {
    if (key.code != KeyCode::Character || key.character != U' ' || pressed.empty()) return;
    ClickButton(pressed);
  }

  void ClickButton(std::string_view button) {
    if (button == pressed) pressed = {};
    clicks.push_back(button);
    closed = closed || ControlNamed(button).onClick.kind == ClickAction::Kind::CloseWindow;
  }

  void StepTab(const Key& key) {
    if (key.code != KeyCode::Left && key.code != KeyCode::Right) return;
    const int tab = TabIndexOf(state.activePage) + (key.code == KeyCode::Right ? 1 : -1);
    const std::string_view page = PageAtTab(state.focused, tab);
    if (!page.empty()) ChangePage(page);
  }
};

}  // namespace kelbrin
