#pragma once
// The window's mouse decided in plain code: given the control a click of the
// left button landed on and the window's state, what happens. A click on a tab
// selects that page and leaves the focus on the tab strip, the shown page's tab
// included; a click in an edit box, result boxes included, gives it the focus
// with the caret where the click was and nothing selected; a click on a button
// gives it the focus and clicks it; a click on a label, a group box, a page or
// the panel leaves the focus where it is.
//
// Any press first ends the press of a button that a held Space began
// (KeyAnswer::Action::PressButton), without its click, as a native button
// gives its press up to the pointer: then the press does what DecideClick
// says, where the pointer is, so letting Space go later clicks nothing.
//
// A front end turns a native button press into a Click, asks DecideClick and
// carries out the answer. It carries out a tab click itself, so that the shown
// page is the window's and no state of the native tab control decides a click.

#include <string_view>

#include "FormState.h"

namespace kelbrin {

struct Click {
  std::string_view control;  // the described control under the pointer; "PageControl1" for the tab strip
  std::string_view tab;      // on the tab strip: the page whose tab is under the pointer, empty beside the tabs
};

struct ClickAnswer {
  enum class Action {
    SelectTab,    // the tab strip `control` takes the focus; then `page` is shown, unless it is empty
    FocusEdit,    // the edit box `control` takes the focus and puts the caret where the click was
    PressButton,  // the button `control` takes the focus and is clicked, as a native button is
    Nothing,      // the click is used up and the focus stays where it is
  };
  Action action = Action::Nothing;
  std::string_view control;
  std::string_view page;

  bool operator==(const ClickAnswer&) const = default;
};

ClickAnswer DecideClick(const FormState& state, const Click& click);

// Whether the native control under the press does what the answer says by
// itself: an edit box and a button take the focus on the press, and place the
// caret or click on the release. A front end passes such a press on to it, and
// carries out and uses up every other.
constexpr bool NativeControlCarriesOut(const ClickAnswer& answer) {
  return answer.action == ClickAnswer::Action::FocusEdit || answer.action == ClickAnswer::Action::PressButton;
}

}  // namespace kelbrin
