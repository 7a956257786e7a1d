// Writes the window description as JSON: the window's caption, stored place and
// size, starting page and font, the extent of its content, the application
// title, and every control with its fields and the key of its accelerator. The
// scripts that drive or check the window from outside (the Windows checks, the
// monkey, the start-up benchmarks, the installed package's look on the screen)
// read it instead of typing a place, a size or a caption again, or parsing
// this C++.
//
// Every field is written under its name in the table, one line each, so that a
// new field of FormControl or FormWindow is one more line here. What the rules
// work out from the table (a caption's accelerator, the content's extent) is
// written as they work it out, so that no script works it out again.
//
// Usage: kelbrin-form-json OUTPUT.json

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Accelerator.h"
#include "ApplicationTitle.h"
#include "FormDescription.h"
#include "Json.h"

namespace kelbrin {
namespace {

using json::Boolean;
using json::Number;
using json::Object;
using json::Quoted;

// One character as a JSON string; beyond ASCII as its UTF-16 escapes, which
// need no UTF-8 encoder here.
std::string Character(char32_t c) {
  if (c < 0x80) return Quoted(std::string(1, static_cast<char>(c)));
  char escaped[16];
  if (c < 0x10000) {
    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
  } else {
    const char32_t above = c - 0x10000;
    std::snprintf(escaped, sizeof escaped, "\\u%04x\\u%04x", static_cast<unsigned>(0xD800 + (above >> 10)),
                  static_cast<unsigned>(0xDC00 + (above & 0x3FF)));
  }
  return '"' + std::string(escaped) + '"';
}

// The key that types the caption's accelerator, null when it marks none.
std::string AcceleratorJson(std::string_view caption) {
  const std::optional<char32_t> accelerator = AcceleratorOf(caption);
  return accelerator ? Character(AcceleratorKey(*accelerator)) : "null";
}

std::string_view ClassName(ControlClass kind) {
  switch (kind) {
    case ControlClass::PageControl:
      return "PageControl";
    case ControlClass::TabSheet:
      return "TabSheet";
    case ControlClass::Label:
      return "Label";
    case ControlClass::Edit:
      return "Edit";
    case ControlClass::Button:
      return "Button";
    case ControlClass::GroupBox:
      return "GroupBox";
    case ControlClass::Panel:
      return "Panel";
  }
  throw std::invalid_argument("a control class without a name");
}

std::string BoundsJson(const Bounds& bounds) {
  return Object({{"left", Number(bounds.left)},
                 {"top", Number(bounds.top)},
                 {"width", Number(bounds.width)},
                 {"height", Number(bounds.height)}});
}

std::string_view ActionName(ClickAction::Kind kind) {
  switch (kind) {
    case ClickAction::Kind::None:
      return "None";
    case ClickAction::Kind::CloseWindow:
      return "CloseWindow";
    case ClickAction::Kind::SolvePuzzle:
      return "SolvePuzzle";
  }
  throw std::invalid_argument("a click action without a name");
}

// The puzzle by its command-line name, empty for any other action.
std::string ClickJson(const ClickAction& action) {
  const std::string_view puzzle = action.puzzle != nullptr ? action.puzzle->name : std::string_view();
  return Object({{"kind", Quoted(ActionName(action.kind))}, {"puzzle", Quoted(puzzle)}});
}

std::string ControlJson(const FormControl& control) {
  return Object({{"name", Quoted(control.name)},
                 {"kind", Quoted(ClassName(control.kind))},
                 {"parent", Quoted(control.parent)},
                 {"bounds", BoundsJson(control.bounds)},
                 {"text", Quoted(control.text)},
                 {"tabOrder", Number(control.tabOrder)},
                 {"tabStop", Boolean(control.tabStop)},
                 {"readOnly", Boolean(control.readOnly)},
                 {"labelFor", Quoted(control.labelFor)},
                 {"onClick", ClickJson(control.onClick)},
                 {"accelerator", AcceleratorJson(control.text)}});
}

std::string WindowJson(const FormWindow& window) {
  return Object({{"name", Quoted(kFormName)},
                 {"caption", Quoted(window.caption)},
                 {"outer", BoundsJson(window.outer)},
                 {"activePage", Quoted(window.activePage)},
                 {"fontFace", Quoted(window.fontFace)},
                 {"fontPixelHeight", Number(window.fontPixelHeight)},
                 {"designPixelsPerInch", Number(window.designPixelsPerInch)},
                 {"designTextHeight", Number(window.designTextHeight)},
                 {"contentExtent",
                  Object({{"width", Number(kContentExtent.width)}, {"height", Number(kContentExtent.height)}})}});
}

// One control a line, in the table's order, so that the file reads like the table.
std::string DescriptionJson() {
  std::string controls;
  for (const FormControl& control : kFormControls) {
    controls += controls.empty() ? "\n    " : ",\n    ";
    controls += ControlJson(control);
  }
  return "{\n  " + Quoted("applicationTitle") + ": " + Quoted(kApplicationTitle) + ",\n  " + Quoted("window") + ": " +
         WindowJson(kForm1) + ",\n  " + Quoted("controls") + ": [" + controls + "\n  ]\n}\n";
}

}  // namespace
}  // namespace kelbrin

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kelbrin-form-json OUTPUT.json\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << kelbrin::DescriptionJson();
  out.close();
  if (!out) {
    std::cerr << "kelbrin-form-json: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
