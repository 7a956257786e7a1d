#pragma once
// A click on a button carried out as the control table says: the window closes,
// or the button's puzzle is solved on the window's texts. By the window's
// conventions each button has a handler named after it and the event
// (`Button2Click`); the handlers' table below is what every window's one click
// path runs, whatever made the click (the mouse, Enter, Space, an accelerator).

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "ControlTexts.h"
#include "DecimalMark.h"
#include "FormDescription.h"

namespace kelbrin {

// A CalcError of the solve operation escapes to the caller, with the outputs
// written before it in place.
void PerformClick(std::string_view button, ControlTexts& texts, DecimalMark mark,
                  const std::function<void()>& closeWindow);

// A button's handler in the window class `Form`.
template <class Form>
struct ClickHandler {
  std::string_view button;
  void (Form::*handler)();
};

template <class Form>
inline constexpr ClickHandler<Form> kClickHandlers[] = {
    {"Button1", &Form::Button1Click},
    {"Button2", &Form::Button2Click},
    {"Button3", &Form::Button3Click},
    {"Button4", &Form::Button4Click},
};

// What a click on `button` runs; a control without a handler stops the
// compilation where it is constant, and throws std::invalid_argument elsewhere.
template <class Form>
constexpr void (Form::*HandlerOf(std::string_view button))() {
  for (const ClickHandler<Form>& entry : kClickHandlers<Form>)
    if (entry.button == button) return entry.handler;
  throw std::invalid_argument("no click handler for this control");
}

// Every button of the description has exactly one handler, and only buttons have one.
template <class Form>
constexpr bool HandlesEveryButton() {
  for (const FormControl& control : kFormControls) {
    const auto count = std::count_if(std::begin(kClickHandlers<Form>), std::end(kClickHandlers<Form>),
                                     [&](const ClickHandler<Form>& entry) { return entry.button == control.name; });
    if (count != (control.kind == ControlClass::Button ? 1 : 0)) return false;
  }
  return std::size(kClickHandlers<Form>) ==
         static_cast<std::size_t>(
             std::count_if(std::begin(kFormControls), std::end(kFormControls),
                           [](const FormControl& control) { return control.kind == ControlClass::Button; }));
}

}  // namespace kelbrin
