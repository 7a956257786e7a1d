#include "InputHandler.h"

#include <commctrl.h>
#include <windowsx.h>

#include "FocusOrder.h"
#include "KeyMessage.h"
#include "ReportError.h"

namespace kelbrin {
namespace {

// The answers that the key carries out where it goes on to: the focused
// control's own keys; Space to a button, which pushes it on WM_KEYDOWN and
// clicks on WM_KEYUP; and Alt+Space, whose WM_SYSCHAR opens the window menu
// in DefWindowProc.
bool GoesOn(const KeyAnswer& answer) {
  switch (answer.action) {
    case KeyAnswer::Action::PassToControl:
    case KeyAnswer::Action::PressButton:
    case KeyAnswer::Action::WindowMenu:
      return true;
    default:
      return false;
  }
}

}  // namespace

InputHandler::InputHandler(HWND form, const NativeControls& controls, ContentScroller& scroller)
    : form_(form), controls_(controls), scroller_(scroller) {
  // Every control tells of its presses, focus changes and turns of the wheel:
  // the tab strip has no notification of its own for the focus, and its
  // clicks are the rules'. A label lets presses and the wheel through to its
  // container and never takes the focus. The content takes the wheel between
  // the controls.
  for (const FormControl& control : kFormControls) {
    if (control.kind == ControlClass::Label) continue;
    SetWindowSubclass(controls_.Window(control.name), ControlMessages, 0, reinterpret_cast<DWORD_PTR>(this));
  }
  SetWindowSubclass(controls_.Window(kFormName), ControlMessages, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK InputHandler::ControlMessages(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                               DWORD_PTR self) {
  return HandleReportingErrors(
      [&] { return reinterpret_cast<InputHandler*>(self)->OnControlMessage(window, message, wParam, lParam); });
}

LRESULT InputHandler::OnControlMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (PassPressOn(window, message, wParam, point) || OnPress(window, point)) return 0;
      break;
    }
    // No control scrolls itself by the wheel nor changes a page by it; and
    // wine's DefWindowProc hands WM_MOUSEHWHEEL to no parent.
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      return SendMessageW(form_, message, wParam, lParam);
    case WM_SETFOCUS: {
      const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
      OnFocus(window);
      return result;
    }
    case WM_KILLFOCUS: {
      const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
      OnUnfocus(reinterpret_cast<HWND>(wParam));
      return result;
    }
    default:
      break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

// Keyboard ------------------------------------------------------------------

bool InputHandler::PreTranslateMessage(const MSG& message) {
  if (message.hwnd != form_ && !IsChild(form_, message.hwnd)) return false;
  const std::optional<Key> key = KeyOf(message);
  if (!key) return false;
  const KeyAnswer answer = DecideKey(State(), *key);
  if (GoesOn(answer)) return false;
  // Released after an Alt combination it has not seen, Alt alone would open
  // the window menu: the default handling is told the key went down.
  if (message.message == WM_SYSKEYDOWN) DefWindowProcW(form_, message.message, message.wParam, message.lParam);
  Carry(answer);
  return true;
}

void InputHandler::Carry(const KeyAnswer& answer) {
  switch (answer.action) {
    case KeyAnswer::Action::MoveFocus:
      EnterByKeyboard(answer.control);
      break;
    case KeyAnswer::Action::SelectPage:
      ChangePage(answer.control);
      break;
    case KeyAnswer::Action::Click:
      ClickButton(answer.control);
      break;
    case KeyAnswer::Action::PassToControl:
    case KeyAnswer::Action::PressButton:
    case KeyAnswer::Action::WindowMenu:
    case KeyAnswer::Action::Nothing:
      break;
  }
}

// An edit box entered from the keyboard selects its whole text; one clicked
// into keeps the caret where the click put it.
void InputHandler::EnterByKeyboard(std::string_view control) {
  SetFocus(controls_.Window(control));
  if (ControlNamed(control).kind == ControlClass::Edit) SendMessageW(controls_.Window(control), EM_SETSEL, 0, -1);
}

// As a click reaches the window: the focus stays where it is, which a
// BM_CLICK would move to the button. A button that Space holds pushed holds
// the pointer too; taken from it, the button lets go without a click, as
// after a BM_CLICK, so that the key coming up clicks it no more.
void InputHandler::ClickButton(std::string_view button) {
  const HWND window = controls_.Window(button);
  if (GetCapture() == window) ReleaseCapture();
  SendMessageW(form_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), BN_CLICKED), reinterpret_cast<LPARAM>(window));
}

// Mouse ---------------------------------------------------------------------

// A button that Space holds pushed holds the pointer, so a press anywhere
// else comes to it. Taken from it, the button lets go without a click; the
// press then goes to the window under the pointer, to do what it does there.
bool InputHandler::PassPressOn(HWND window, UINT message, WPARAM wParam, POINT point) const {
  RECT client;
  GetClientRect(window, &client);
  if (GetCapture() != window || PtInRect(&client, point)) return false;
  ReleaseCapture();
  ClientToScreen(window, &point);
  const HWND under = WindowFromPoint(point);
  if (under != form_ && !IsChild(form_, under)) return true;
  ScreenToClient(under, &point);
  SendMessageW(under, message, wParam, MAKELPARAM(point.x, point.y));
  return true;
}

bool InputHandler::OnPress(HWND window, POINT point) {
  const FormControl* control = controls_.ControlOf(window);
  if (control == nullptr) return false;
  Click click{control->name, {}};
  if (control->kind == ControlClass::PageControl) {
    TCHITTESTINFO hit{point, 0};
    click.tab = PageAtTab(control->name, TabCtrl_HitTest(window, &hit));
  }
  return Carry(DecideClick(State(), click));
}

// The tab strip's presses never reach the native control, whose state (a tab
// left pressed by its arrow keys, a click on the selected tab sending nothing)
// would otherwise decide them.
bool InputHandler::Carry(const ClickAnswer& answer) {
  if (answer.action == ClickAnswer::Action::SelectTab) {
    SetFocus(controls_.Window(answer.control));
    if (!answer.page.empty()) ChangePage(answer.page);
  }
  return !NativeControlCarriesOut(answer);
}

// Pages ---------------------------------------------------------------------

// The new page is shown and given the focus before the old one is hidden, so
// the focus never rests on a hidden control.
void InputHandler::ChangePage(std::string_view page) {
  if (page == activePage_) return;
  const std::string_view focus = FocusAfterPageChange(State(), page);
  const std::string_view previous = activePage_;
  TabCtrl_SetCurSel(controls_.Window(ControlNamed(page).parent), TabIndexOf(page));
  ShowWindow(controls_.Window(page), SW_SHOW);
  activePage_ = page;
  if (!focus.empty()) EnterByKeyboard(focus);
  ShowWindow(controls_.Window(previous), SW_HIDE);
}

void InputHandler::OnNotify(const NMHDR& header) {
  const FormControl* control = controls_.ControlOf(header.hwndFrom);
  if (header.code != TCN_SELCHANGE || control == nullptr || control->kind != ControlClass::PageControl) return;
  const std::string_view page = PageAtTab(control->name, TabCtrl_GetCurSel(header.hwndFrom));
  if (!page.empty()) ChangePage(page);
}

// Focus ---------------------------------------------------------------------

// A window's own style says whether it is hidden or disabled, whatever its
// parents': the new page's controls are available before the page shows. A
// control whose window is gone, as the window is destroyed, is unavailable.
FormState InputHandler::State() const {
  const auto statusOf = [this](const FormControl& control) {
    const HWND window = controls_.Window(control.name);
    if (!IsWindow(window)) return ControlStatus{.exists = false};
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    return ControlStatus{.hidden = (style & WS_VISIBLE) == 0, .disabled = (style & WS_DISABLED) != 0};
  };
  return StateOf(NameOf(GetFocus()), activePage_, statusOf, unavailable_);
}

void InputHandler::OnActivate() {
  SetFocus(lastFocus_ != nullptr ? lastFocus_ : controls_.Window(FirstFocus(State())));
}

void InputHandler::OnFocus(HWND control) {
  lastFocus_ = control;
  DrawFocusedButtonAsDefault(NameOf(control));
  scroller_.ShowControl(control);
}

void InputHandler::OnUnfocus(HWND newFocus) { DrawFocusedButtonAsDefault(NameOf(newFocus)); }

void InputHandler::DrawFocusedButtonAsDefault(std::string_view focused) {
  FormState state = State();
  state.focused = focused;
  for (const FormControl& control : kFormControls) {
    if (control.kind != ControlClass::Button) continue;
    const HWND button = controls_.Window(control.name);
    const LONG style = IsDrawnAsDefault(state, control.name) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if ((GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) != style) SendMessageW(button, BM_SETSTYLE, style, TRUE);
  }
}

std::string_view InputHandler::NameOf(HWND window) const {
  const FormControl* control = controls_.ControlOf(window);
  return control != nullptr ? control->name : std::string_view();
}

}  // namespace kelbrin
