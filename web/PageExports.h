#pragma once
// What the page's script asks the module: the rules of form/ and the solve
// operations, behind plain C functions over UTF-8 texts and ints.
//
// A window's state comes as two texts, the focused control ("PageControl1" for
// the tab strip, empty for none) and the shown page, and from the page's
// controlStatus, which the module asks of each control: its kStatusBits, from
// the control's own element (not its containers'), as a desktop window asks
// its widgets. An answer is a text of tab-separated
// fields; it lives in the module until the next call. No error leaves a
// function: each is caught here, at the edge, and answered as "Error\tTEXT"
// with the error box's text.

#include <cstdint>

extern "C" {

// Modifier bits of a key.
enum : int { kShiftBit = 1, kCtrlBit = 2, kAltBit = 4 };

// kStatusBits: a control's element hidden, disabled, or not on the page at all.
enum : int { kHiddenBit = 1, kDisabledBit = 2, kMissingBit = 4 };

// DecideKey: `code` is a KeyCode's name ("Character", "Tab", "Enter", "Escape",
// "Left", "Right", "Up", "Down", "Other"), `character` the typed character of a
// "Character". Answers "ACTION\tCONTROL", ACTION a KeyAnswer::Action's name.
const char* kelbrin_decide_key(const char* focused, const char* page, const char* code, uint32_t character,
                               int modifiers, int repeat);

// DecideClick on `control`, and on the tab strip the page whose tab is under
// the pointer. Answers "ACTION\tCONTROL\tPAGE".
const char* kelbrin_decide_click(const char* focused, const char* page, const char* control, const char* tab);

// FocusAfterPageChange for `newPage`: the control to focus, empty for none.
const char* kelbrin_focus_after_page_change(const char* focused, const char* page, const char* newPage);

// FirstFocus: the control that the window's first activation focuses.
const char* kelbrin_first_focus(const char* focused, const char* page);

// IsDrawnAsDefault of `button`: "1" or "0".
const char* kelbrin_is_drawn_as_default(const char* focused, const char* page, const char* button);

// The page beside `page` on its tab strip, `step` tabs on, without wrapping, as
// the tab strip's own Left and Right keys give it; empty past either end.
const char* kelbrin_tab_beside(const char* page, int step);

// A click of `button` carried out (PerformClick) on the page's texts, which the
// module reads and sets through the page's controlText, setControlText and
// fitLabel, with the decimal mark `mark`. Answers "Done", "Close", or
// "Error\tTEXT" after a failing step, the outputs written before it in place.
const char* kelbrin_click_button(const char* button, const char* mark);

// The decimal mark of the user's language, from Intl.
const char* kelbrin_user_decimal_mark();

// The error box's text for an error of the page's own script with `message`.
const char* kelbrin_error_box_text(const char* message, int length);

// PositionShowing: where the view along one axis stands once the control
// spanning [start, end) of the content has the focus.
int kelbrin_position_showing(int position, int visible, int extent, int start, int end);

// ScrollBarsFor a client area of `width` x `height` CSS pixels and scroll
// bars `thickness` thick: bit 1 a horizontal bar, bit 2 a vertical one.
int kelbrin_scroll_bars(int width, int height, int thickness);

// TurnWheel on one axis with the wheel setting `linesPerNotch` lines a notch
// (0 for a page a notch). Answers "POSITION\tREMAINDER".
const char* kelbrin_turn_wheel(int position, int remainder, int turn, int linesPerNotch, int visible, int extent);

}  // extern "C"
