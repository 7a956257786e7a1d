#pragma once
// The window's keyboard as one table of cases: from a page, a focused
// control and the controls the program has hidden or disabled, a few keys,
// and what must follow. The same rows run against the
// keyboard functions alone (no display), against the Qt window offscreen and
// through a real X server, and the Windows window under wine, so each front
// end is held to one behaviour. A key is typed, or held (KeyStroke.h): a row
// that holds one also says what holds just before it is let go.

#include <optional>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "KeyStroke.h"
#include "Keyboard.h"

namespace kelbrin::keyboard_cases {

// What holds while a key is held, just before it is let go.
struct WhileHeld {
  std::string_view pressed;              // the button drawn pressed; empty for none
  std::vector<std::string_view> clicks;  // the buttons clicked by then
};

// A control the program hides, or else disables, as a driver does it natively.
struct MadeUnavailable {
  std::string_view control;
  bool hidden = false;
};

struct KeyboardCase {
  std::string_view name;
  std::string_view page;   // the page shown first
  std::string_view focus;  // the control focused first; "PageControl1" is the tab strip
  std::vector<Stroke> keys;
  std::string_view pageAfter;
  std::string_view focusAfter;
  std::vector<std::string_view> clicks;  // the buttons clicked, in order
  // The focused edit box ends with its whole text selected, which keyboard
  // entry does where there is text; checked where the focus ends in an edit box.
  bool selected = false;
  // The keys are the toolkit's own (typing, the tab strip's arrows): the keyboard
  // functions only pass them on, and only a real front end shows the outcome.
  bool byToolkit = false;
  // Checked just before the first key let go, in a row that holds one.
  std::optional<WhileHeld> whileHeld;
  // The system's window menu is asked for. Only a window that has such a menu
  // of its own (Windows's) shows it; a driver closes it as a user would.
  bool windowMenu = false;
  // The controls the program hides or disables before the first key.
  std::vector<MadeUnavailable> unavailable;
};

// A failing row is named by its case, not printed as bytes.
inline void PrintTo(const KeyboardCase& c, std::ostream* out) { *out << c.name; }

inline constexpr Modifiers kNone{};
inline constexpr Modifiers kAlt{.alt = true};
inline constexpr Modifiers kCtrl{.ctrl = true};
inline constexpr Modifiers kShift{.shift = true};
inline constexpr Modifiers kCtrlShift{.shift = true, .ctrl = true};
inline constexpr Modifiers kCtrlAlt{.ctrl = true, .alt = true};
inline constexpr Modifiers kAltShift{.shift = true, .alt = true};

// Each driver starts from the window's own texts with these changed, so that
// a result box with text and one without are both on hand.
inline constexpr std::pair<std::string_view, std::string_view> kStartingTexts[] = {{"Edit14", "10"}, {"Edit9", "114"}};

inline KeyboardCase Row(std::string_view name, std::string_view page, std::string_view focus, std::vector<Stroke> keys,
                        std::string_view pageAfter, std::string_view focusAfter,
                        std::vector<std::string_view> clicks = {}, bool selected = false, bool byToolkit = false) {
  return {name,     page,      focus, std::move(keys), pageAfter, focusAfter, std::move(clicks),
          selected, byToolkit, {},    false,           {}};
}

inline KeyboardCase Held(KeyboardCase row, WhileHeld whileHeld) {
  row.whileHeld = std::move(whileHeld);
  return row;
}

inline KeyboardCase With(std::vector<MadeUnavailable> unavailable, KeyboardCase row) {
  row.unavailable = std::move(unavailable);
  return row;
}

inline KeyboardCase OpensWindowMenu(KeyboardCase row) {
  row.windowMenu = true;
  return row;
}

inline Key Char(char32_t c, Modifiers m = kNone) { return {KeyCode::Character, c, m}; }
inline Key Press(KeyCode code, Modifiers m = kNone) { return {code, 0, m}; }
inline constexpr Key kSpace{KeyCode::Character, U' ', {}};

inline constexpr std::string_view kSajt = "TabSheet1";
inline constexpr std::string_view kViztarozo = "TabSheet2";
inline constexpr std::string_view kKagylok = "TabSheet3";
inline constexpr std::string_view kTabStrip = "PageControl1";

inline const std::vector<KeyboardCase>& Cases() {
  static const std::vector<KeyboardCase> cases = {
      // Accelerators with Alt, from anywhere; buttons on hidden pages never react.
      Row("Alt+M on Sajt", kSajt, "Edit2", {Char('m', kAlt)}, kSajt, "Edit2", {"Button2"}),
      Row("Alt+M on Víztározó", kViztarozo, "Edit5", {Char('m', kAlt)}, kViztarozo, "Edit5", {"Button3"}),
      Row("Alt+M on Sajt from the tab strip", kSajt, kTabStrip, {Char('m', kAlt)}, kSajt, kTabStrip, {"Button2"}),
      Row("Alt+M on Kagylók from Button1", kKagylok, "Button1", {Char('m', kAlt)}, kKagylok, "Button1", {"Button4"}),
      Row("Alt+Shift+M", kKagylok, "Edit14", {Char('M', kAltShift)}, kKagylok, "Edit14", {"Button4"}),
      Row("Alt+A on the active page", kKagylok, "Edit14", {Char('a', kAlt)}, kKagylok, "Edit14"),
      Row("Alt+S from Button1 keeps the focus", kKagylok, "Button1", {Char('s', kAlt)}, kSajt, "Button1"),
      Row("Alt+V from an input box", kSajt, "Edit2", {Char('v', kAlt)}, kViztarozo, "Edit5", {}, true),
      Row("Alt+V from the tab strip", kSajt, kTabStrip, {Char('v', kAlt)}, kViztarozo, kTabStrip),
      Row("Alt+K in an input box", kKagylok, "Edit14", {Char('k', kAlt)}, kKagylok, "Edit14", {"Button1"}),
      Row("Alt+unmatched letter", kKagylok, "Edit14", {Char('x', kAlt)}, kKagylok, "Edit14"),
      Row("Ctrl+Alt+K is no accelerator", kKagylok, "Edit14", {Char('k', kCtrlAlt)}, kKagylok, "Edit14", {}, false,
          true),
      // Plain letters only where the focus takes no typed characters.
      Row("plain K on Button4", kKagylok, "Button4", {Char('k')}, kKagylok, "Button4", {"Button1"}),
      Row("plain S on Button4", kKagylok, "Button4", {Char('s')}, kSajt, "Edit1", {}, true),
      Row("plain M on Button4", kKagylok, "Button4", {Char('m')}, kKagylok, "Button4", {"Button4"}),
      Row("plain V on Panel1", kKagylok, "Panel1", {Char('v')}, kViztarozo, "Panel1"),
      Row("plain M on Panel1", kViztarozo, "Panel1", {Char('m')}, kViztarozo, "Panel1", {"Button3"}),
      Row("plain M on the tab strip", kKagylok, kTabStrip, {Char('m')}, kKagylok, kTabStrip, {}, false, true),
      Row("plain K in an input box", kKagylok, "Edit14", {Char('k')}, kKagylok, "Edit14", {}, false, true),
      Row("plain K in a result box", kKagylok, "Edit15", {Char('k')}, kKagylok, "Edit15", {}, false, true),
      // Enter, Space, Escape.
      Row("Enter on a button", kKagylok, "Button4", {Press(KeyCode::Enter)}, kKagylok, "Button4", {"Button4"}),
      Row("Shift+Enter on a button", kKagylok, "Button4", {Press(KeyCode::Enter, kShift)}, kKagylok, "Button4"),
      Row("Ctrl+Enter on a button", kKagylok, "Button4", {Press(KeyCode::Enter, kCtrl)}, kKagylok, "Button4"),
      Row("Alt+Enter on a button", kKagylok, "Button4", {Press(KeyCode::Enter, kAlt)}, kKagylok, "Button4"),
      Row("Enter in an input box", kKagylok, "Edit14", {Press(KeyCode::Enter)}, kKagylok, "Edit14"),
      Row("Enter on the tab strip", kKagylok, kTabStrip, {Press(KeyCode::Enter)}, kKagylok, kTabStrip),
      Row("Space on a button", kKagylok, "Button4", {kSpace}, kKagylok, "Button4", {"Button4"}),
      Row("Space on Button1", kSajt, "Button1", {kSpace}, kSajt, "Button1", {"Button1"}),
      Row("Space on the panel", kKagylok, "Panel1", {kSpace}, kKagylok, "Panel1"),
      Row("Space on the tab strip", kKagylok, kTabStrip, {kSpace}, kKagylok, kTabStrip, {}, false, true),
      Row("Space in an input box", kKagylok, "Edit14", {kSpace}, kKagylok, "Edit14", {}, false, true),
      Row("Space held in an input box", kKagylok, "Edit14", {HoldDown(kSpace), Repeat(kSpace), LetGo(kSpace)}, kKagylok,
          "Edit14", {}, false, true),
      // A held Space presses the button, which clicks once, when it is let go,
      // and not if its press ended first.
      Held(Row("Space held on a button", kKagylok, "Button4",
               {HoldDown(kSpace), Repeat(kSpace), Repeat(kSpace), LetGo(kSpace)}, kKagylok, "Button4", {"Button4"}),
           {"Button4", {}}),
      Held(Row("Space held on Button1", kSajt, "Button1", {HoldDown(kSpace), Repeat(kSpace), LetGo(kSpace)}, kSajt,
               "Button1", {"Button1"}),
           {"Button1", {}}),
      Held(Row("Space held, then Tab", kKagylok, "Button4", {HoldDown(kSpace), Press(KeyCode::Tab), LetGo(kSpace)},
               kKagylok, "Button1"),
           {"", {}}),
      Held(Row("Space held, then a page's accelerator", kKagylok, "Button4",
               {HoldDown(kSpace), Char('s'), LetGo(kSpace)}, kSajt, "Edit1", {}, true),
           {"", {}}),
      Held(Row("Space held, then the button's accelerator", kKagylok, "Button4",
               {HoldDown(kSpace), Char('m'), LetGo(kSpace)}, kKagylok, "Button4", {"Button4"}),
           {"", {"Button4"}}),
      Held(Row("Space held on Button1, then M", kKagylok, "Button1", {HoldDown(kSpace), Char('m'), LetGo(kSpace)},
               kKagylok, "Button1", {"Button4", "Button1"}),
           {"Button1", {"Button4"}}),
      // Alt+Space is the window menu's, and no accelerator.
      OpensWindowMenu(Row("Alt+Space on a button", kKagylok, "Button4", {Char(' ', kAlt)}, kKagylok, "Button4")),
      OpensWindowMenu(Row("Alt+Space in an input box", kKagylok, "Edit14", {Char(' ', kAlt)}, kKagylok, "Edit14")),
      Row("Escape on a button", kKagylok, "Button1", {Press(KeyCode::Escape)}, kKagylok, "Button1"),
      Row("Escape on a page's button", kKagylok, "Button4", {Press(KeyCode::Escape)}, kKagylok, "Button4"),
      Row("Escape in an input box", kKagylok, "Edit14", {Press(KeyCode::Escape)}, kKagylok, "Edit14"),
      // Page cycling.
      Row("Ctrl+Tab on Button1", kSajt, "Button1", {Press(KeyCode::Tab, kCtrl)}, kSajt, "Button1"),
      Row("Ctrl+Tab on Panel1", kSajt, "Panel1", {Press(KeyCode::Tab, kCtrl)}, kSajt, "Panel1"),
      Row("Ctrl+Shift+Tab on the tab strip wraps", kSajt, kTabStrip, {Press(KeyCode::Tab, kCtrlShift)}, kKagylok,
          kTabStrip),
      Row("Ctrl+Tab on the tab strip wraps", kKagylok, kTabStrip, {Press(KeyCode::Tab, kCtrl)}, kSajt, kTabStrip),
      Row("Ctrl+Tab from an input box", kSajt, "Edit2", {Press(KeyCode::Tab, kCtrl)}, kViztarozo, "Edit5", {}, true),
      Row("Ctrl+Tab from a page's button", kViztarozo, "Button3", {Press(KeyCode::Tab, kCtrl)}, kKagylok, "Edit14", {},
          true),
      // Tab and Shift+Tab, at the ends of the cycle and past the result boxes.
      Row("Tab from the tab strip", kKagylok, kTabStrip, {Press(KeyCode::Tab)}, kKagylok, "Edit14", {}, true),
      Row("Shift+Tab from the tab strip", kKagylok, kTabStrip, {Press(KeyCode::Tab, kShift)}, kKagylok, "Button1"),
      Row("Tab from Button1", kKagylok, "Button1", {Press(KeyCode::Tab)}, kKagylok, kTabStrip),
      Row("Tab from a result box", kSajt, "Edit4", {Press(KeyCode::Tab)}, kSajt, "Button2"),
      Row("Shift+Tab from a button", kSajt, "Button2", {Press(KeyCode::Tab, kShift)}, kSajt, "Edit3", {}, true),
      // Arrow keys from buttons and the panel, tab stops ignored.
      Row("Down on Button2", kSajt, "Button2", {Press(KeyCode::Down)}, kSajt, "Edit9", {}, true),
      Row("Up on Button2", kSajt, "Button2", {Press(KeyCode::Up)}, kSajt, "Edit4"),
      Row("Right on Button3 wraps", kViztarozo, "Button3", {Press(KeyCode::Right)}, kViztarozo, "Edit5", {}, true),
      Row("Left on Button3", kViztarozo, "Button3", {Press(KeyCode::Left)}, kViztarozo, "Edit11"),
      Row("Right on Button4 wraps", kKagylok, "Button4", {Press(KeyCode::Right)}, kKagylok, "Edit14", {}, true),
      Row("Left on Button4", kKagylok, "Button4", {Press(KeyCode::Left)}, kKagylok, "Edit16"),
      Row("Right on Button1", kKagylok, "Button1", {Press(KeyCode::Right)}, kKagylok, "Panel1"),
      Row("Up on Button1", kKagylok, "Button1", {Press(KeyCode::Up)}, kKagylok, kTabStrip),
      Row("Down on Panel1 wraps", kKagylok, "Panel1", {Press(KeyCode::Down)}, kKagylok, kTabStrip),
      Row("Left on Panel1", kKagylok, "Panel1", {Press(KeyCode::Left)}, kKagylok, "Button1"),
      // The same with a modifier held: the arrows stay within the container.
      Row("Alt+Right on Button4", kKagylok, "Button4", {Press(KeyCode::Right, kAlt)}, kKagylok, "Edit14", {}, true),
      Row("Alt+Left on Button1", kKagylok, "Button1", {Press(KeyCode::Left, kAlt)}, kKagylok, kTabStrip),
      Row("Ctrl+Down on Button2", kSajt, "Button2", {Press(KeyCode::Down, kCtrl)}, kSajt, "Edit9", {}, true),
      Row("Right on Button1, then M", kViztarozo, "Button1", {Press(KeyCode::Right), Char('m')}, kViztarozo, "Panel1",
          {"Button3"}),
      Row("Right on Button1 on Sajt, then M", kSajt, "Button1", {Press(KeyCode::Right), Char('m')}, kSajt, "Panel1",
          {"Button2"}),
      // A control the program hides or disables takes neither the focus nor
      // its accelerator, and a disabled page is not selected by its own.
      With({{"Edit14"}},
           Row("Tab past a disabled input box", kKagylok, kTabStrip, {Press(KeyCode::Tab)}, kKagylok, "Button4")),
      With({{"Edit14", true}},
           Row("Tab past a hidden input box", kKagylok, kTabStrip, {Press(KeyCode::Tab)}, kKagylok, "Button4")),
      With({{"Button4"}},
           Row("Alt+M on a disabled button", kKagylok, kTabStrip, {Char('m', kAlt)}, kKagylok, kTabStrip)),
      With({{"Button4", true}},
           Row("Alt+M on a hidden button", kKagylok, kTabStrip, {Char('m', kAlt)}, kKagylok, kTabStrip)),
      With({{"TabSheet1"}},
           Row("Alt+S to a disabled page", kKagylok, kTabStrip, {Char('s', kAlt)}, kKagylok, kTabStrip)),
      With({{"Edit5"}}, Row("Alt+V past a disabled input box", kKagylok, "Edit14", {Char('v', kAlt)}, kViztarozo,
                            "Edit6", {}, true)),
      Row("Left in an input box", kKagylok, "Edit14", {Press(KeyCode::Left)}, kKagylok, "Edit14", {}, false, true),
      Row("Right on the tab strip", kSajt, kTabStrip, {Press(KeyCode::Right)}, kViztarozo, kTabStrip, {}, false, true),
  };
  return cases;
}

}  // namespace kelbrin::keyboard_cases
