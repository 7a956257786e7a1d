/*
 * Turns the page script's calls into calls of the shared form rules and turns what those return
 * into plain C values. A text-answering call looks up the control names it is given, builds the
 * window's state by asking the page about its controls, runs one rule and packs the outcome into
 * tab-separated fields. Text answers share one static string, so the script must copy an answer
 * before it makes another text-answering call. A button click differs in that it reads and writes
 * the page's texts while it runs, through an adapter over the DOM.
 */
#include "PageExports.h"

#include <emscripten.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ButtonClick.h"
#include "DecimalMark.h"
#include "ErrorBox.h"
#include "FocusOrder.h"
#include "FormMetrics.h"
#include "FormState.h"
#include "FormTexts.h"
#include "HandlerErrors.h"
#include "Keyboard.h"
#include "Mouse.h"
#include "Scrolling.h"

namespace kelbrin {
namespace {

// The page's controls are its DOM elements, read and set by the page's script.
// Texts go as bytes with their length both ways, so that a NUL in a text is
// one more character, as it is in the desktop windows' boxes.
// EM_JS bodies are JavaScript, which the C++ formatter would take apart.
// clang-format off
EM_JS(char*, PageControlText, (const char* name, int* length), {
  const bytes = new TextEncoder().encode(Module.controlText(UTF8ToString(name)));
  const buffer = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, buffer);
  HEAP32[length >> 2] = bytes.length;
  return buffer;
});
// The bytes are decoded straight from the module's memory before the call returns, so the caller
// keeps ownership of `text` and needs no terminating NUL after it.
EM_JS(void, SetPageControlText, (const char* name, const char* text, int length), {
  Module.setControlText(UTF8ToString(name), new TextDecoder().decode(HEAPU8.subarray(text, text + length)));
});
EM_JS(void, FitPageLabel, (const char* name), { Module.fitLabel(UTF8ToString(name)); });
// What the page knows of a control by itself, as kStatusBits say.
EM_JS(int, PageControlStatus, (const char* name), { return Module.controlStatus(UTF8ToString(name)); });
// clang-format on

std::string NulTerminated(std::string_view text) { return std::string(text); }

// Gives PerformClick the page's controls as its source and target of texts. It keeps no copy: a
// read after a write asks the element again.
class PageTexts final : public FormTexts {
  std::string NativeText(const FormControl& control) const override {
    int length = 0;
    // The script allocates this buffer with the module's own malloc, so it is released here with
    // free once copied. The copy goes by `length`, since stopping at the first NUL would cut a
    // text that contains one.
    char* text = PageControlText(NulTerminated(control.name).c_str(), &length);
    std::string copy(text, static_cast<size_t>(length));
    std::free(text);
    return copy;
  }
  void SetNativeText(const FormControl& control, std::string_view text) override {
    SetPageControlText(NulTerminated(control.name).c_str(), text.data(), static_cast<int>(text.size()));
  }
  // The text argument is unused: the page is given only the label's name and fits the element
  // itself.
  void FitLabel(const FormControl& label, std::string_view) override {
    FitPageLabel(NulTerminated(label.name).c_str());
  }
};

// The one answer the module holds for the page: valid until the next call.
std::string& Answer() {
  // Static, so that the pointer handed to the script outlives the export that returned it.
  static std::string answer;
  return answer;
}

const char* Answered(std::string text) {
  Answer() = std::move(text);
  return Answer().c_str();
}

// Every export's edge: an error becomes the answer that names its box's text.
template <typename Handler>
const char* AnsweringErrors(Handler&& handler) {
  // Stays empty until the handler returns. If the handler throws, the assignment never happens and
  // the error text is stored instead, so a half-made answer can't get out.
  std::string answer;
  CallReportingErrors([&] { answer = handler(); },
                      [&](const std::exception& error) { answer = "Error\t" + ErrorBoxOf(error).text; });
  return Answered(std::move(answer));
}

// A control's name as the page gives it; an unknown one is the script's mistake.
std::string_view Described(const char* name) {
  // The returned view is of the name in kFormControls, not of the caller's buffer, so it doesn't
  // depend on how long the script keeps its argument. Empty input means "none" and passes through
  // as empty.
  const std::string_view text = name;
  if (text.empty()) return {};
  for (const FormControl& control : kFormControls)
    if (control.name == text) return control.name;
  throw std::invalid_argument("no control named " + std::string(text));
}

// The page's state as the window's: each control's own hiding and disabling
// asked of the page, the list kept until the next call.
FormState PageState(const char* focused, const char* page) {
  static std::vector<std::string_view> unavailable;
  const auto statusOf = [](const FormControl& control) {
    // The bits are independent: 3 is an existing control both hidden and disabled, 4 one that is
    // not on the page, and 0 one that is present, shown and enabled.
    const int bits = PageControlStatus(NulTerminated(control.name).c_str());
    return ControlStatus{.exists = (bits & kMissingBit) == 0,
                         .hidden = (bits & kHiddenBit) != 0,
                         .disabled = (bits & kDisabledBit) != 0};
  };
  return StateOf(Described(focused), Described(page), statusOf, unavailable);
}

// The match is exact, case included: "Tab" is found, "tab" throws, which the calling export
// answers as an error.
KeyCode KeyCodeNamed(std::string_view name) {
  constexpr std::pair<std::string_view, KeyCode> kNames[] = {
      {"Character", KeyCode::Character},
      {"Tab", KeyCode::Tab},
      {"Enter", KeyCode::Enter},
      {"Escape", KeyCode::Escape},
      {"Left", KeyCode::Left},
      {"Right", KeyCode::Right},
      {"Up", KeyCode::Up},
      {"Down", KeyCode::Down},
      {"Other", KeyCode::Other},
  };
  for (const auto& [text, code] : kNames)
    if (text == name) return code;
  throw std::invalid_argument("no key code named " + std::string(name));
}

// These names are what the script receives, so a new action needs a case here; a value without one
// reaches the throw below.
std::string_view KeyActionName(KeyAnswer::Action action) {
  switch (action) {
    case KeyAnswer::Action::PassToControl:
      return "PassToControl";
    case KeyAnswer::Action::MoveFocus:
      return "MoveFocus";
    case KeyAnswer::Action::SelectPage:
      return "SelectPage";
    case KeyAnswer::Action::Click:
      return "Click";
    case KeyAnswer::Action::PressButton:
      return "PressButton";
    case KeyAnswer::Action::WindowMenu:
      return "WindowMenu";
    case KeyAnswer::Action::Nothing:
      return "Nothing";
  }
  throw std::logic_error("a key answer without a name");
}

std::string_view ClickActionName(ClickAnswer::Action action) {
  switch (action) {
    case ClickAnswer::Action::SelectTab:
      return "SelectTab";
    case ClickAnswer::Action::FocusEdit:
      return "FocusEdit";
    case ClickAnswer::Action::PressButton:
      return "PressButton";
    case ClickAnswer::Action::Nothing:
      return "Nothing";
  }
  throw std::logic_error("a click answer without a name");
}

// An empty second field still leaves its tab, so the script can always split at it: "Nothing" with
// no control becomes "Nothing\t". Nested calls append a third field.
std::string Fields(std::string_view first, std::string_view second) {
  return std::string(first) + '\t' + std::string(second);
}

}  // namespace
}  // namespace kelbrin

using namespace kelbrin;

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* kelbrin_decide_key(const char* focused, const char* page, const char* code,
                                                    uint32_t character, int modifiers, int repeat) {
  return AnsweringErrors([&] {
    // Built inside the handler so that an unknown code name is caught and answered. Modifiers are
    // a sum of bits: 5 is Shift (1) with Alt (4), without Ctrl.
    const Key key{KeyCodeNamed(code),
                  static_cast<char32_t>(character),
                  {(modifiers & kShiftBit) != 0, (modifiers & kCtrlBit) != 0, (modifiers & kAltBit) != 0},
                  repeat != 0};
    const KeyAnswer answer = DecideKey(PageState(focused, page), key);
    return Fields(KeyActionName(answer.action), answer.control);
  });
}

EMSCRIPTEN_KEEPALIVE const char* kelbrin_decide_click(const char* focused, const char* page, const char* control,
                                                      const char* tab) {
  return AnsweringErrors([&] {
    const ClickAnswer answer = DecideClick(PageState(focused, page), {Described(control), Described(tab)});
    return Fields(Fields(ClickActionName(answer.action), answer.control), answer.page);
  });
}

EMSCRIPTEN_KEEPALIVE const char* kelbrin_focus_after_page_change(const char* focused, const char* page,
                                                                 const char* newPage) {
  return AnsweringErrors(
      [&] { return std::string(FocusAfterPageChange(PageState(focused, page), Described(newPage))); });
}

EMSCRIPTEN_KEEPALIVE const char* kelbrin_first_focus(const char* focused, const char* page) {
  return AnsweringErrors([&] { return std::string(FirstFocus(PageState(focused, page))); });
}

EMSCRIPTEN_KEEPALIVE const char* kelbrin_is_drawn_as_default(const char* focused, const char* page,
                                                             const char* button) {
  return AnsweringErrors(
      [&] { return std::string(IsDrawnAsDefault(PageState(focused, page), Described(button)) ? "1" : "0"); });
}

EMSCRIPTEN_KEEPALIVE const char* kelbrin_tab_beside(const char* page, int step) {
  return AnsweringErrors([&] {
    const std::string_view shown = Described(page);
    // The step is added to the shown page's own index, so from index 1 a step of -1 asks for index
    // 0. The sum is not limited here; PageAtTab gets it as it is.
    return std::string(PageAtTab(ControlNamed(shown).parent, TabIndexOf(shown) + step));
  });
}

EMSCRIPTEN_KEEPALIVE const char* kelbrin_click_button(const char* button, const char* mark) {
  return AnsweringErrors([&] {
    const std::optional<DecimalMark> decimalMark = DecimalMark::FromUtf8(mark);
    // Checked before PerformClick, so a bad mark is answered as an error with no text on the page
    // changed.
    if (!decimalMark) throw std::invalid_argument("not one character: " + std::string(mark));
    PageTexts texts;
    bool closed = false;
    // The callback only notes the request to close, and the script learns of it from "Close" once
    // the click is done. If the click throws, neither word is answered, but the error is.
    PerformClick(Described(button), texts, *decimalMark, [&closed] { closed = true; });
    return std::string(closed ? "Close" : "Done");
  });
}

EMSCRIPTEN_KEEPALIVE const char* kelbrin_user_decimal_mark() {
  return AnsweringErrors([] { return std::string(UserLocaleDecimalMark().Utf8()); });
}

EMSCRIPTEN_KEEPALIVE const char* kelbrin_error_box_text(const char* message, int length) {
  // The script's message is wrapped as an exception so that it gets its box text from the same
  // ErrorBoxOf as the module's own errors.
  return AnsweringErrors(
      [&] { return ErrorBoxOf(std::runtime_error(std::string(message, static_cast<size_t>(length)))).text; });
}

// Returns a plain int and leaves the shared answer alone, so a text answered earlier stays valid
// across this call.
EMSCRIPTEN_KEEPALIVE int kelbrin_position_showing(int position, int visible, int extent, int start, int end) {
  return PositionShowing(position, visible, extent, start, end);
}

EMSCRIPTEN_KEEPALIVE int kelbrin_scroll_bars(int width, int height, int thickness) {
  // One thickness serves both the vertical bar's width and the horizontal bar's height. The result
  // is a sum of bits: 0 for no bar, 3 for both.
  const ScrollBars bars =
      ScrollBarsFor({width, height}, {kContentExtent.width, kContentExtent.height}, {thickness, thickness});
  return (bars.horizontal ? 1 : 0) | (bars.vertical ? 2 : 0);
}

EMSCRIPTEN_KEEPALIVE const char* kelbrin_turn_wheel(int position, int remainder, int turn, int linesPerNotch,
                                                    int visible, int extent) {
  // Zero lines sets the whole-page flag: 3 gives {3, false}, 0 gives {0, true}.
  const WheelSetting setting{linesPerNotch, linesPerNotch == 0};
  const WheelView view = TurnWheel({position, remainder}, turn, setting, visible, extent);
  // The remainder goes back to the script, which passes it in again with the next turn, since the
  // module keeps no wheel state between calls.
  return Answered(std::to_string(view.position) + '\t' + std::to_string(view.remainder));
}

}  // extern "C"
