#pragma once
// The main window described once: every control with its class, parent, place,
// size and text, its tab order and tab stop, what a click on a button does, and
// the window's own caption, place and starting page. The Qt window, the Windows window, the form tests and the
// start-up floor are all built from or checked against this table, so adding or
// moving a control is one entry here.
//
// Places and sizes are in pixels at 96 pixels per inch, relative to the parent's
// client area. The texts of the puzzles' input boxes, their result labels and
// unit labels come from the puzzle table, which the solve operations share.

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "ProjectVersion.h"
#include "Puzzles.h"

namespace kelbrin {

enum class ControlClass { PageControl, TabSheet, Label, Edit, Button, GroupBox, Panel };

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  constexpr int Right() const { return left + width; }
  constexpr int Bottom() const { return top + height; }
  constexpr bool operator==(const Bounds&) const = default;
};

inline constexpr int kNoTabOrder = -1;

// What a click on a button does: close the window, or run a puzzle's solve
// operation on the window's controls.
struct ClickAction {
  enum class Kind { None, CloseWindow, SolvePuzzle };
  Kind kind = Kind::None;
  const Puzzle* puzzle = nullptr;  // the one SolvePuzzle runs

  constexpr bool operator==(const ClickAction&) const = default;
};

inline constexpr ClickAction kCloseWindow{ClickAction::Kind::CloseWindow, nullptr};

// Runs the puzzle called `name` on the command line; an unknown name stops the compilation.
consteval ClickAction Solves(std::string_view name) { return {ClickAction::Kind::SolvePuzzle, &PuzzleNamed(name)}; }

struct FormControl {
  std::string_view name;
  ControlClass kind;
  std::string_view parent;     // kFormName for the controls on the window itself
  Bounds bounds;               // a page fills its page control's display area instead
  std::string_view text;       // a caption with its "&", or an edit box's starting text
  int tabOrder = kNoTabOrder;  // windowed controls; pages are ordered by their place in the table
  bool tabStop = true;
  bool readOnly = false;
  std::string_view labelFor;  // a label: the edit box it names for screen readers
  ClickAction onClick;        // a button's
};

inline constexpr std::string_view kFormName = "Form1";

// The most characters an edit box takes: none of its own, so that a long paste
// is never cut short without a word. A front end lifts its toolkit's default.
inline constexpr std::optional<int> kEditTextLimit = std::nullopt;

// The texts the puzzles own: an input's starting text, a result label's fixed
// prefix, a unit label's caption. An unknown control stops the compilation.
consteval std::string_view PuzzleTextOf(std::string_view control) {
  for (const Puzzle& puzzle : kPuzzles) {
    for (const InputControl& input : puzzle.inputs)
      if (input.control == control) return input.defaultText;
    for (const OutputControl& output : puzzle.outputs)
      if (output.control == control) return output.prefix;
    if (puzzle.unit.control == control) return puzzle.unit.text;
  }
  throw std::invalid_argument("not a control of the puzzle table");
}

namespace form_entries {

// Every field spelled out, in order, so that no entry leaves one to chance.
constexpr FormControl Page(std::string_view name, std::string_view caption) {
  return {name, ControlClass::TabSheet, "PageControl1", {}, caption, kNoTabOrder, false, false, {}, {}};
}
constexpr FormControl Label(std::string_view name, std::string_view parent, Bounds bounds, std::string_view caption,
                            std::string_view labelFor = {}) {
  return {name, ControlClass::Label, parent, bounds, caption, kNoTabOrder, false, false, labelFor, {}};
}
consteval FormControl PuzzleLabel(std::string_view name, std::string_view parent, Bounds bounds) {
  return Label(name, parent, bounds, PuzzleTextOf(name));
}
// An input box starts with its puzzle's default text.
consteval FormControl Input(std::string_view name, std::string_view parent, Bounds bounds, int tabOrder) {
  return {name, ControlClass::Edit, parent, bounds, PuzzleTextOf(name), tabOrder, true, false, {}, {}};
}
// A result box: read-only and skipped by Tab, but reached by the arrow keys.
constexpr FormControl Result(std::string_view name, std::string_view parent, Bounds bounds, int tabOrder) {
  return {name, ControlClass::Edit, parent, bounds, {}, tabOrder, false, true, {}, {}};
}
constexpr FormControl Button(std::string_view name, std::string_view parent, Bounds bounds, std::string_view caption,
                             int tabOrder, ClickAction onClick) {
  return {name, ControlClass::Button, parent, bounds, caption, tabOrder, true, false, {}, onClick};
}
constexpr FormControl GroupBox(std::string_view name, std::string_view parent, Bounds bounds, int tabOrder) {
  return {name, ControlClass::GroupBox, parent, bounds, "Részeredmények", tabOrder, false, false, {}, {}};
}
constexpr FormControl PageControl(std::string_view name, Bounds bounds, int tabOrder) {
  return {name, ControlClass::PageControl, kFormName, bounds, {}, tabOrder, true, false, {}, {}};
}
constexpr FormControl Panel(std::string_view name, Bounds bounds, std::string_view caption, int tabOrder) {
  return {name, ControlClass::Panel, kFormName, bounds, caption, tabOrder, false, false, {}, {}};
}

}  // namespace form_entries

// In creation order: the order in which a container offers a typed character to
// its children, and the pages' order on the tab strip.
inline constexpr FormControl kFormControls[] = {
    form_entries::Button("Button1", kFormName, {448, 312, 75, 25}, "&Kilép", 1, kCloseWindow),
    form_entries::PageControl("PageControl1", {0, 0, 529, 305}, 0),
    form_entries::Page("TabSheet1", "&Sajt"),
    form_entries::Label("Label1", "TabSheet1", {8, 0, 48, 13}, "Sajt súlya:", "Edit1"),
    form_entries::Label("Label2", "TabSheet1", {8, 40, 99, 13}, "Te darabod kerülete:", "Edit2"),
    form_entries::Label("Label3", "TabSheet1", {8, 80, 142, 13}, "A remete darabjának kerülete:", "Edit3"),
    form_entries::Label("Label4", "TabSheet1", {8, 120, 49, 13}, "Megoldás:", "Edit4"),
    form_entries::Label("Label17", "TabSheet1", {168, 136, 76, 13}, "azaz, kerekítve:", "Edit9"),
    form_entries::PuzzleLabel("Label18", "TabSheet1", {344, 136, 29, 13}),
    form_entries::Input("Edit1", "TabSheet1", {8, 16, 153, 21}, 0),
    form_entries::Input("Edit2", "TabSheet1", {8, 56, 153, 21}, 1),
    form_entries::Input("Edit3", "TabSheet1", {8, 96, 153, 21}, 2),
    form_entries::Result("Edit4", "TabSheet1", {8, 136, 153, 21}, 3),
    form_entries::Button("Button2", "TabSheet1", {8, 168, 75, 25}, "&Megold", 4, Solves("sajt")),
    form_entries::GroupBox("GroupBox1", "TabSheet1", {288, 8, 225, 81}, 6),
    form_entries::PuzzleLabel("Label5", "GroupBox1", {9, 16, 57, 13}),
    form_entries::PuzzleLabel("Label6", "GroupBox1", {9, 32, 60, 13}),
    form_entries::PuzzleLabel("Label7", "GroupBox1", {9, 48, 83, 13}),
    form_entries::PuzzleLabel("Label8", "GroupBox1", {9, 64, 100, 13}),
    form_entries::Result("Edit9", "TabSheet1", {248, 136, 89, 21}, 5),
    form_entries::Page("TabSheet2", "&Víztározó"),
    form_entries::Label("Label9", "TabSheet2", {8, 0, 72, 13}, "'A' oldal hossza", "Edit5"),
    form_entries::Label("Label10", "TabSheet2", {8, 40, 75, 13}, "'B' oldal hossza:", "Edit6"),
    form_entries::Label("Label11", "TabSheet2", {8, 80, 75, 13}, "'C' oldal hossza:", "Edit7"),
    form_entries::Label("Label12", "TabSheet2", {288, 96, 49, 13}, "Megoldás:", "Edit12"),
    form_entries::Label("Label19", "TabSheet2", {8, 120, 52, 13}, "Magasság:", "Edit8"),
    form_entries::Label("Label20", "TabSheet2", {8, 160, 87, 13}, "Vízfelhasználás: (l)", "Edit10"),
    form_entries::Label("Label21", "TabSheet2", {288, 136, 76, 13}, "azaz, kerekítve:", "Edit11"),
    form_entries::PuzzleLabel("Label23", "TabSheet2", {448, 152, 21, 13}),
    form_entries::Label("Label24", "TabSheet2", {8, 200, 70, 13}, "Telítettség: (%)", "Edit13"),
    form_entries::Input("Edit5", "TabSheet2", {8, 16, 153, 21}, 0),
    form_entries::Input("Edit6", "TabSheet2", {8, 56, 153, 21}, 1),
    form_entries::Input("Edit7", "TabSheet2", {8, 96, 153, 21}, 2),
    form_entries::Input("Edit8", "TabSheet2", {8, 136, 153, 21}, 4),
    form_entries::GroupBox("GroupBox2", "TabSheet2", {288, 8, 225, 49}, 3),
    form_entries::PuzzleLabel("Label13", "GroupBox2", {9, 16, 97, 13}),
    form_entries::PuzzleLabel("Label14", "GroupBox2", {9, 32, 96, 13}),
    form_entries::Input("Edit10", "TabSheet2", {8, 176, 153, 21}, 5),
    form_entries::Result("Edit11", "TabSheet2", {288, 152, 153, 21}, 8),
    form_entries::Result("Edit12", "TabSheet2", {288, 112, 153, 21}, 7),
    form_entries::Input("Edit13", "TabSheet2", {8, 216, 153, 21}, 6),
    form_entries::Button("Button3", "TabSheet2", {8, 248, 75, 25}, "&Megold", 9, Solves("viztarozo")),
    form_entries::Page("TabSheet3", "K&agylók"),
    form_entries::Label("Label15", "TabSheet3", {8, 8, 71, 13}, "Kagylók száma", "Edit14"),
    form_entries::Label("Label16", "TabSheet3", {8, 48, 49, 13}, "Megoldás:", "Edit15"),
    form_entries::Label("Label25", "TabSheet3", {8, 88, 76, 13}, "azaz, kerekítve:", "Edit16"),
    form_entries::PuzzleLabel("Label26", "TabSheet3", {168, 104, 21, 13}),
    form_entries::Input("Edit14", "TabSheet3", {8, 24, 153, 21}, 0),
    form_entries::Result("Edit15", "TabSheet3", {8, 64, 153, 21}, 1),
    form_entries::Result("Edit16", "TabSheet3", {8, 104, 153, 21}, 2),
    form_entries::Button("Button4", "TabSheet3", {8, 136, 75, 25}, "&Megold", 3, Solves("kagylok")),
    form_entries::Panel("Panel1", {8, 312, 433, 25}, "", 2),
};

// The window itself. Its stored place and size are those of the outer frame.
struct FormWindow {
  std::string_view caption;
  Bounds outer;
  std::string_view activePage;  // the page shown at start
  std::string_view fontFace;    // the designed window font
  int fontPixelHeight;          // its character height at the design density
  int designPixelsPerInch;
  int designTextHeight;  // the height of the text "0" in the designed font
};

inline constexpr FormWindow kForm1 = {
    KELBRIN_MAIN_CAPTION, {192, 96, 538, 371}, "TabSheet3", "MS Sans Serif", 11, 96, 13,
};

// A control by name; an unknown name stops the compilation where it is constant.
constexpr const FormControl& ControlNamed(std::string_view name) {
  for (const FormControl& control : kFormControls)
    if (control.name == name) return control;
  throw std::invalid_argument("no such control");
}

// A control's place in kFormControls, by which the front ends index their native controls.
constexpr std::size_t IndexOf(std::string_view name) {
  return static_cast<std::size_t>(&ControlNamed(name) - std::data(kFormControls));
}

constexpr bool IsOnWindow(const FormControl& control) { return control.parent == kFormName; }

// The client area the content needs: the largest right and bottom edges of the
// controls on the window. Smaller, the window shows scroll bars. At another
// text height a window scales it as it scales every control's place.
constexpr Bounds ContentExtent() {
  Bounds extent;
  for (const FormControl& control : kFormControls) {
    if (!IsOnWindow(control)) continue;
    extent.width = std::max(extent.width, control.bounds.Right());
    extent.height = std::max(extent.height, control.bounds.Bottom());
  }
  return extent;
}

inline constexpr Bounds kContentExtent = ContentExtent();

}  // namespace kelbrin
