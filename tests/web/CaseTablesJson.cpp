// Writes the shared tables of behaviour cases (tests/form/*Cases.h) as JSON,
// for the runners that drive the web page, which cannot include C++: a new
// row in a table is a case of theirs too, with nothing else edited. Every
// field of a row is written under its name in the table.
//
// Usage: kelbrin-case-tables OUTPUT.json

#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ErrorBoxCases.h"
#include "Json.h"
#include "KeyboardCases.h"
#include "MouseCases.h"
#include "ScrollCases.h"
#include "ScrollIntoViewCases.h"
#include "SolveCases.h"
#include "WheelCases.h"

namespace kelbrin {
namespace {

using namespace json;

// Gives Array a plain function to apply to each name in a list.
std::string Text(std::string_view text) { return Quoted(text); }

std::string Names(const std::vector<std::string_view>& names) { return Array(names, Text); }

// The strings returned are what a runner reads, so renaming one changes the JSON even if the
// enumerator keeps its name. The switch has no default case, which lets a compiler warn when a new
// enumerator is not handled.
std::string_view CodeName(KeyCode code) {
  switch (code) {
    case KeyCode::Character:
      return "Character";
    case KeyCode::Tab:
      return "Tab";
    case KeyCode::Enter:
      return "Enter";
    case KeyCode::Escape:
      return "Escape";
    case KeyCode::Left:
      return "Left";
    case KeyCode::Right:
      return "Right";
    case KeyCode::Up:
      return "Up";
    case KeyCode::Down:
      return "Down";
    case KeyCode::Other:
      return "Other";
  }
  // Reached only by a value that no case lists. Nothing in this program catches it, so the run
  // ends abnormally instead of writing a row with a made-up name.
  throw std::invalid_argument("a key code without a name");
}

// Down and Up are also names of key codes; the separate motion and code members of a stroke keep
// the two meanings apart.
std::string_view MotionName(Motion motion) {
  switch (motion) {
    case Motion::Type:
      return "Type";
    case Motion::Down:
      return "Down";
    case Motion::Repeat:
      return "Repeat";
    case Motion::Up:
      return "Up";
  }
  throw std::invalid_argument("a motion without a name");
}

// The key and its modifiers are flattened into one object beside the motion. The character is
// written as a number, so it needs no escaping.
std::string StrokeJson(const Stroke& stroke) {
  const Key& key = stroke.key;
  return Object({{"motion", Quoted(MotionName(stroke.motion))},
                 {"code", Quoted(CodeName(key.code))},
                 {"character", Number(key.character)},
                 {"shift", Boolean(key.modifiers.shift)},
                 {"ctrl", Boolean(key.modifiers.ctrl)},
                 {"alt", Boolean(key.modifiers.alt)},
                 {"repeat", Boolean(key.repeat)}});
}

// A template because it is given different containers, among them the vectors of pairs built
// below. The elements must unpack into two texts that Quoted accepts. Members come out in the
// container's order, and a control listed twice would appear twice in the object.
template <typename Pairs>
std::string TextsJson(const Pairs& texts) {
  std::string object = "{";
  for (const auto& [control, text] : texts) {
    // The string starts as a single brace, so a length above 1 means that a member is already
    // there and a comma is due. An empty container gives {}.
    if (object.size() > 1) object += ", ";
    object += Quoted(control) + ": " + Quoted(text);
  }
  return object + "}";
}

std::string MadeUnavailableJson(const keyboard_cases::MadeUnavailable& made) {
  return Object({{"control", Quoted(made.control)}, {"hidden", Boolean(made.hidden)}});
}

std::string KeyboardJson(const keyboard_cases::KeyboardCase& c) {
  // The values handed to Object are already JSON, so this one is either a finished object or the
  // bare word null. The member is present in the row either way, and a runner can test it for
  // null.
  const std::string whileHeld =
      c.whileHeld ? Object({{"pressed", Quoted(c.whileHeld->pressed)}, {"clicks", Names(c.whileHeld->clicks)}})
                  : "null";
  return Object({{"name", Quoted(c.name)},
                 {"page", Quoted(c.page)},
                 {"focus", Quoted(c.focus)},
                 {"keys", Array(c.keys, StrokeJson)},
                 {"pageAfter", Quoted(c.pageAfter)},
                 {"focusAfter", Quoted(c.focusAfter)},
                 {"clicks", Names(c.clicks)},
                 {"selected", Boolean(c.selected)},
                 {"byToolkit", Boolean(c.byToolkit)},
                 {"whileHeld", whileHeld},
                 {"windowMenu", Boolean(c.windowMenu)},
                 {"unavailable", Array(c.unavailable, MadeUnavailableJson)}});
}

// The spot is not a field of the click: the caller gets it from SpotOf, so that the runners need
// not repeat that choice.
std::string_view SpotName(mouse_cases::Spot spot) {
  switch (spot) {
    case mouse_cases::Spot::Middle:
      return "Middle";
    case mouse_cases::Spot::NearLeft:
      return "NearLeft";
    case mouse_cases::Spot::InnerCorner:
      return "InnerCorner";
  }
  throw std::invalid_argument("a spot without a name");
}

// A click with the spot where a driver clicks its control.
std::string MouseStepJson(const mouse_cases::Step& step) {
  // A step is either a key or a click, and its object has one member named after the kind. A
  // runner tells the two apart by which member is present.
  if (step.isKey) return Object({{"key", StrokeJson(step.key)}});
  return Object({{"click", Object({{"control", Quoted(step.click.control)},
                                   {"tab", Quoted(step.click.tab)},
                                   {"spot", Quoted(SpotName(mouse_cases::SpotOf(step.click)))}})}});
}

std::string MouseJson(const mouse_cases::MouseCase& c) {
  return Object({{"name", Quoted(c.name)},
                 {"page", Quoted(c.page)},
                 {"focus", Quoted(c.focus)},
                 {"steps", Array(c.steps, MouseStepJson)},
                 {"pageAfter", Quoted(c.pageAfter)},
                 {"focusAfter", Quoted(c.focusAfter)},
                 {"clicks", Names(c.clicks)}});
}

// The inputs the row changes, and what every output of the button's puzzle
// reads after the click, named by the row or kept from the window's texts,
// so that a runner checks them all.
std::string SolveJson(const solve_cases::SolveCase& c) {
  // The pairs hold views, not copies, so the texts that ExpectedText refers to must live until
  // TextsJson has run.
  std::vector<std::pair<std::string_view, std::string_view>> outputs;
  // The puzzle pointer is followed without a test, so a row's button must be one whose click
  // solves a puzzle.
  for (const OutputControl& output : ControlNamed(c.button).onClick.puzzle->outputs)
    outputs.emplace_back(output.control, solve_cases::ExpectedText(c.outputs, output.control));
  // The page is not taken from the row but looked up as the button's parent, which tells a runner
  // which page to open before clicking.
  return Object({{"name", Quoted(c.name)},
                 {"button", Quoted(c.button)},
                 {"page", Quoted(ControlNamed(c.button).parent)},
                 {"inputs", TextsJson(c.inputs)},
                 {"outputs", TextsJson(outputs)},
                 {"boxText", Quoted(c.boxText)}});
}

// The window's own texts, of its edit boxes and labels, which every row starts from.
std::string WindowTextsJson() {
  std::vector<std::pair<std::string_view, std::string_view>> texts;
  // Controls of other kinds are passed over, so their captions do not appear among the starting
  // texts.
  for (const FormControl& control : kFormControls)
    if (control.kind == ControlClass::Edit || control.kind == ControlClass::Label)
      texts.emplace_back(control.name, control.text);
  return TextsJson(texts);
}

// The message each row's error carries, which the page's report is given.
std::string ErrorBoxJson(const error_box_cases::ErrorBoxCase& c) {
  // Raising the error for real takes the message from the same code that the program uses.
  // Handlers are tried in order, so a CalcError gives its message() and other standard exceptions
  // give what(). The message stays empty if nothing is thrown.
  std::string message;
  try {
    error_box_cases::Raise(c);
  } catch (const CalcError& error) {
    message = error.message();
  } catch (const std::exception& error) {
    message = error.what();
  }
  // The calcError member follows the kind the row asks for, not the handler that ran above.
  return Object({{"name", Quoted(c.name)},
                 {"calcError", Boolean(c.raised != error_box_cases::Raised::Message)},
                 {"message", Quoted(message)},
                 {"caption", Quoted(error_box_cases::CaptionOf(c))},
                 {"text", Quoted(c.text)},
                 {"atStartup", Boolean(c.atStartup)}});
}

std::string SizeJson(const Size& size) {
  return Object({{"width", Number(size.width)}, {"height", Number(size.height)}});
}

std::string ScrollJson(const scroll_cases::ScrollCase& c) {
  return Object({{"name", Quoted(c.name)},
                 {"clientSizes", Array(c.clientSizes, SizeJson)},
                 {"barsAfter", Object({{"horizontal", Boolean(c.barsAfter.horizontal)},
                                       {"vertical", Boolean(c.barsAfter.vertical)}})}});
}

// Used for the x and y of both the wheel rows and the scroll-into-view rows, so a change here
// alters two tables of the output.
std::string AlongJson(const wheel_cases::Along& along) {
  return Object({{"pixels", Number(along.pixels)}, {"fromEnd", Boolean(along.fromEnd)}});
}

std::string TurnJson(const wheel_cases::Turn& turn) {
  // Whatever is not Vertical is written as Horizontal, without the check for unnamed values that
  // the switches above make. A third axis would need a case of its own.
  return Object({{"axis", Quoted(turn.axis == wheel_cases::Axis::Vertical ? "Vertical" : "Horizontal")},
                 {"units", Number(turn.units)}});
}

std::string WheelJson(const wheel_cases::WheelCase& c) {
  return Object({{"name", Quoted(c.name)},
                 {"client", SizeJson(c.client)},
                 {"pointer", Quoted(c.pointer)},
                 {"focus", Quoted(c.focus)},
                 {"turns", Array(c.turns, TurnJson)},
                 {"x", AlongJson(c.x)},
                 {"y", AlongJson(c.y)},
                 {"notchByNotch", Boolean(c.notchByNotch)}});
}

// Serves both directions of a row: across and down use the same three names.
std::string_view ShownName(scroll_into_view_cases::Shown shown) {
  switch (shown) {
    case scroll_into_view_cases::Shown::Unmoved:
      return "Unmoved";
    case scroll_into_view_cases::Shown::FromStart:
      return "FromStart";
    case scroll_into_view_cases::Shown::ToEnd:
      return "ToEnd";
  }
  throw std::invalid_argument("a place in view without a name");
}

std::string ScrollIntoViewJson(const scroll_into_view_cases::ScrollIntoViewCase& c) {
  return Object({{"name", Quoted(c.name)},
                 {"client", SizeJson(c.client)},
                 {"x", AlongJson(c.x)},
                 {"y", AlongJson(c.y)},
                 {"focus", Quoted(c.focus)},
                 {"across", Quoted(ShownName(c.across))},
                 {"down", Quoted(ShownName(c.down))}});
}

// The member names are the keys under which a runner finds each table. Commas between members are
// written by hand, so a new table needs one before its key, and the last member has none after it.
// The row separator is passed for the tables themselves but not for the lists inside a row.
// Settings such as the spot inset and the lines per notch go along, so that runners need no copies
// of them.
std::string TablesJson() {
  constexpr std::string_view kRow = "\n    ";
  return "{\n  " + Quoted("windowTexts") + ": " + WindowTextsJson() + ",\n  " + Quoted("contentExtent") + ": " +
         SizeJson({kContentExtent.width, kContentExtent.height}) + ",\n  " + Quoted("keyboardStartingTexts") + ": " +
         TextsJson(keyboard_cases::kStartingTexts) + ",\n  " + Quoted("keyboard") + ": " +
         Array(keyboard_cases::Cases(), KeyboardJson, kRow) + ",\n  " + Quoted("spotInset") + ": " +
         Number(mouse_cases::kSpotInset) + ",\n  " + Quoted("mouseStartingTexts") + ": " +
         TextsJson(mouse_cases::kStartingTexts) + ",\n  " + Quoted("mouse") + ": " +
         Array(mouse_cases::Cases(), MouseJson, kRow) + ",\n  " + Quoted("solve") + ": " +
         Array(solve_cases::Cases(), SolveJson, kRow) + ",\n  " + Quoted("errorBox") + ": " +
         Array(error_box_cases::Cases(), ErrorBoxJson, kRow) + ",\n  " + Quoted("scroll") + ": " +
         Array(scroll_cases::Cases(), ScrollJson, kRow) + ",\n  " + Quoted("wheelLinesPerNotch") + ": " +
         Number(wheel_cases::kSetting.linesPerNotch) + ",\n  " + Quoted("wheel") + ": " +
         Array(wheel_cases::Cases(), WheelJson, kRow) + ",\n  " + Quoted("scrollIntoView") + ": " +
         Array(scroll_into_view_cases::Cases(), ScrollIntoViewJson, kRow) + "\n}\n";
}

}  // namespace
}  // namespace kelbrin

// Returns 2 for a wrong number of arguments, 1 when the file cannot be written and 0 on success,
// so a build step can tell the outcomes apart.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kelbrin-case-tables OUTPUT.json\n";
    return 2;
  }
  // Binary mode keeps each line end a single byte on Windows too, so the output is the same on
  // every platform. Opening also empties an existing file, before the tables are built.
  std::ofstream out(argv[1], std::ios::binary);
  out << kelbrin::TablesJson();
  // Closing flushes what is still buffered, and a full disk may show only then, so the stream is
  // tested after the close. The same test catches a file that could not be opened, because the
  // stream stays in its failed state.
  out.close();
  if (!out) {
    std::cerr << "kelbrin-case-tables: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
