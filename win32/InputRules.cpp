// The main window's keyboard: native key messages in, DecideKey's answer out
// as native calls.

#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "KeyMessage.h"
#include "Unit1.h"

using kelbrin::KeyAnswer;

kelbrin::KeyboardState TForm1::KeyboardState() const { return {NameOf(GetFocus()), activePage_, {}}; }

bool TForm1::PreTranslateMessage(const MSG& message) {
  if (Handle() == nullptr || (message.hwnd != Handle() && !IsChild(Handle(), message.hwnd))) return false;
  const std::optional<kelbrin::Key> key = kelbrin::KeyOf(message);
  if (!key) return false;
  const KeyAnswer answer = kelbrin::DecideKey(KeyboardState(), *key);
  if (answer.action == KeyAnswer::Action::PassToControl) return false;
  // Released after an Alt combination it has not seen, Alt alone would open
  // the window menu: the default handling is told the key went down.
  if (message.message == WM_SYSKEYDOWN) DefWindowProcW(Handle(), message.message, message.wParam, message.lParam);
  CarryOut(answer);
  return true;
}

void TForm1::CarryOut(const KeyAnswer& answer) {
  switch (answer.action) {
    case KeyAnswer::Action::MoveFocus:
      EnterByKeyboard(answer.control);
      break;
    case KeyAnswer::Action::SelectPage:
      ChangePage(answer.control, answer.focus);
      break;
    case KeyAnswer::Action::Click:
      Click(answer.control);
      break;
    case KeyAnswer::Action::PassToControl:
    case KeyAnswer::Action::Nothing:
      break;
  }
}

// The new page is shown and given the focus before the old one is hidden, so
// the focus never rests on a hidden control.
void TForm1::ChangePage(std::string_view page, std::string_view focus) {
  const std::string_view previous = activePage_;
  const auto& pages = controls_->Pages();
  TabCtrl_SetCurSel(Control("PageControl1"), std::ranges::find(pages, page) - pages.begin());
  ShowWindow(Control(page), SW_SHOW);
  activePage_ = page;
  if (!focus.empty()) EnterByKeyboard(focus);
  if (previous != page) ShowWindow(Control(previous), SW_HIDE);
}

// An edit box entered from the keyboard selects its whole text; one clicked
// into keeps the caret where the click put it.
void TForm1::EnterByKeyboard(std::string_view control) {
  SetFocus(Control(control));
  if (kelbrin::ControlNamed(control).kind == kelbrin::ControlClass::Edit) {
    SendMessageW(Control(control), EM_SETSEL, 0, -1);
  }
}

// As a click reaches the window: the focus stays where it is, which a
// BM_CLICK would move to the button.
void TForm1::Click(std::string_view button) {
  const HWND window = Control(button);
  SendMessageW(Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), BN_CLICKED), reinterpret_cast<LPARAM>(window));
}
