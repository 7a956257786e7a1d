#pragma once
// The window's mouse as one table of cases: from a page and a focused control,
// clicks of the left button (and the keys some cases press first), and what
// must follow. The same rows run against the rules alone (no display), the Qt
// window offscreen and through a real X server, and the Windows window under
// wine, so each front end is held to one behaviour.
//
// A driver clicks a tab in its middle, an edit box just inside its left edge
// (so its caret goes to the start), and any other control where it shows
// nothing of its children (SpotOf, kSpotInset). An edit box that has the focus at the end
// has nothing selected, and when a case's last click was into it, its caret
// at the start.

#include <ostream>
#include <string_view>
#include <vector>

#include "FormDescription.h"
#include "KeyStroke.h"
#include "Mouse.h"

namespace kelbrin::mouse_cases {

// One step of a case: a click, or a key when `isKey`.
struct Step {
  bool isKey = false;
  Stroke key;
  Click click;
};

struct MouseCase {
  std::string_view name;
  std::string_view page;   // the page shown first
  std::string_view focus;  // the control focused first, the way a program focuses it; "PageControl1" is the tab strip
  std::vector<Step> steps;
  std::string_view pageAfter;
  std::string_view focusAfter;
  std::vector<std::string_view> clicks = {};  // the buttons clicked, in order; Button1 closes the window
};

// A failing row is named by its case, not printed as bytes.
inline void PrintTo(const MouseCase& c, std::ostream* out) { *out << c.name; }

// Each driver starts from the window's own texts with this one changed, so
// that an edit box clicked into has a text to select, which it must not.
inline constexpr std::pair<std::string_view, std::string_view> kStartingTexts[] = {{"Edit14", "12345"}};

inline constexpr std::string_view kSajt = "TabSheet1";
inline constexpr std::string_view kViztarozo = "TabSheet2";
inline constexpr std::string_view kKagylok = "TabSheet3";
inline constexpr std::string_view kTabStrip = "PageControl1";

inline Step Tab(std::string_view page) { return {false, {}, {kTabStrip, page}}; }
inline Step On(std::string_view control) { return {false, {}, {control, {}}}; }
inline Step Press(KeyCode code) { return {true, Key{code, 0, {}}, {}}; }
inline Step KeyStep(Stroke stroke) { return {true, stroke, {}}; }
inline constexpr Key kSpace{KeyCode::Character, U' ', {}};

// The edit box the case's last step clicked into, if it was one.
inline std::string_view LastClickedEdit(const MouseCase& c) {
  const Step& last = c.steps.back();
  if (last.isKey || ControlNamed(last.click.control).kind != ControlClass::Edit) return {};
  return last.click.control;
}

// Where a driver clicks a control, kSpotInset pixels inside the edge it names.
enum class Spot {
  Middle,      // a tab, a button, a label, the panel
  NearLeft,    // an edit box: inside its left edge (the client area's, where the toolkit has one), halfway down
  InnerCorner  // a page or a group box: inside its bottom right corner, clear of its children
};
inline constexpr int kSpotInset = 2;

inline Spot SpotOf(const Click& click) {
  switch (ControlNamed(click.control).kind) {
    case ControlClass::Edit:
      return Spot::NearLeft;
    case ControlClass::TabSheet:
    case ControlClass::GroupBox:
      return Spot::InnerCorner;
    default:
      return Spot::Middle;
  }
}

inline const std::vector<MouseCase>& Cases() {
  static const std::vector<MouseCase> cases = {
      // A tab: its page, and the focus on the tab strip.
      {"tab of another page from an input box", kSajt, "Edit2", {Tab(kViztarozo)}, kViztarozo, kTabStrip},
      {"tab of Sajt from Kagylók's input box", kKagylok, "Edit14", {Tab(kSajt)}, kSajt, kTabStrip},
      {"tab of another page from Button1", kKagylok, "Button1", {Tab(kViztarozo)}, kViztarozo, kTabStrip},
      {"tab of another page from the panel", kViztarozo, "Panel1", {Tab(kKagylok)}, kKagylok, kTabStrip},
      {"tab of the shown page from its input box", kKagylok, "Edit14", {Tab(kKagylok)}, kKagylok, kTabStrip},
      {"tab of the shown page from Button1", kSajt, "Button1", {Tab(kSajt)}, kSajt, kTabStrip},
      {"two tabs one after the other", kKagylok, "Edit14", {Tab(kSajt), Tab(kViztarozo)}, kViztarozo, kTabStrip},
      // The tab strip's own arrow keys leave the tabs as clickable as before.
      {"the shown page's tab after Left",
       kKagylok,
       kTabStrip,
       {Press(KeyCode::Left), Tab(kKagylok)},
       kKagylok,
       kTabStrip},
      {"another tab after Left", kKagylok, kTabStrip, {Press(KeyCode::Left), Tab(kSajt)}, kSajt, kTabStrip},
      {"the tab left by Right", kSajt, kTabStrip, {Press(KeyCode::Right), Tab(kSajt)}, kSajt, kTabStrip},
      // Edit boxes: the focus, the caret where the click was, nothing selected.
      {"into an input box from the tab strip", kKagylok, kTabStrip, {On("Edit14")}, kKagylok, "Edit14"},
      {"into another input box", kViztarozo, "Edit5", {On("Edit13")}, kViztarozo, "Edit13"},
      {"into a result box", kSajt, "Button2", {On("Edit9")}, kSajt, "Edit9"},
      // Buttons: the focus, then the click.
      {"on Megold", kKagylok, "Edit14", {On("Button4")}, kKagylok, "Button4", {"Button4"}},
      {"on Kilép", kSajt, "Edit2", {On("Button1")}, kSajt, "Button1", {"Button1"}},
      // Labels, group boxes, the panel and a page's empty part keep the focus where it is.
      {"on a label", kKagylok, "Edit14", {On("Label15")}, kKagylok, "Edit14"},
      {"on a result label in a group box", kSajt, "Button2", {On("Label5")}, kSajt, "Button2"},
      {"on a group box", kSajt, "Edit2", {On("GroupBox1")}, kSajt, "Edit2"},
      {"on the panel", kKagylok, "Edit14", {On("Panel1")}, kKagylok, "Edit14"},
      {"on the panel from the tab strip", kSajt, kTabStrip, {On("Panel1")}, kSajt, kTabStrip},
      {"on a page beside its controls", kViztarozo, "Edit5", {On(kViztarozo)}, kViztarozo, "Edit5"},
      {"on a group box from the panel", kSajt, "Panel1", {On("GroupBox1")}, kSajt, "Panel1"},
      {"on a label from a result box", kKagylok, "Edit15", {On("Label16")}, kKagylok, "Edit15"},
      // A press ends a button's press by a held Space, which then clicks nothing.
      {"into an input box while Space holds a button",
       kKagylok,
       "Button4",
       {KeyStep(HoldDown(kSpace)), On("Edit14"), KeyStep(LetGo(kSpace))},
       kKagylok,
       "Edit14"},
      {"on a label while Space holds a button",
       kKagylok,
       "Button4",
       {KeyStep(HoldDown(kSpace)), On("Label15"), KeyStep(LetGo(kSpace))},
       kKagylok,
       "Button4"},
      {"on the button Space holds",
       kKagylok,
       "Button4",
       {KeyStep(HoldDown(kSpace)), On("Button4"), KeyStep(LetGo(kSpace))},
       kKagylok,
       "Button4",
       {"Button4"}},
  };
  return cases;
}

}  // namespace kelbrin::mouse_cases
