#pragma once
// The window's keyboard and mouse at the edge of Win32: key messages and
// presses of the left button become plain keys and clicks, the window a plain
// state, and the rules' answers native calls (DecideKey, DecideClick). It
// keeps the page shown, which the tab strip only reflects, and follows the
// focus: the focused button drawn as the default, the focused control
// scrolled into view, the focus given back when the window is active again.
// The wheel, whichever control it reaches, goes to the main window, whose
// content it scrolls.

#include <windows.h>

#include <string_view>
#include <vector>

#include "ContentScroller.h"
#include "Keyboard.h"
#include "Mouse.h"
#include "NativeControls.h"

namespace kelbrin {

class InputHandler {
 public:
  // Watches the controls of the main window `form`.
  InputHandler(HWND form, const NativeControls& controls, ContentScroller& scroller);
  InputHandler(const InputHandler&) = delete;
  InputHandler& operator=(const InputHandler&) = delete;

  // Takes the keys that the window decides before TranslateMessage sees them:
  // true when `message` is used up.
  bool PreTranslateMessage(const MSG& message);
  // A notification from a control: the tab strip's own keys change its selection.
  void OnNotify(const NMHDR& header);
  // The window became active: the focus goes back to the control that had it
  // last; the first time, to the first tab stop of the window.
  void OnActivate();

  // What the rules decide from: the focused control, the page shown, and the
  // controls hidden or disabled.
  FormState State() const;
  std::string_view ActivePage() const { return activePage_; }
  // Shows `page`, and moves the focus by the page-change rule, applied here
  // alone, however the page changes.
  void ChangePage(std::string_view page);

 private:
  static LRESULT CALLBACK ControlMessages(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR self);
  LRESULT OnControlMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool PassPressOn(HWND window, UINT message, WPARAM wParam, POINT point) const;
  bool OnPress(HWND window, POINT point);
  void OnFocus(HWND control);
  void OnUnfocus(HWND newFocus);

  void Carry(const KeyAnswer& answer);
  bool Carry(const ClickAnswer& answer);
  void EnterByKeyboard(std::string_view control);
  void ClickButton(std::string_view button);
  void DrawFocusedButtonAsDefault(std::string_view focused);
  std::string_view NameOf(HWND window) const;

  HWND form_;
  const NativeControls& controls_;
  ContentScroller& scroller_;
  std::string_view activePage_ = kForm1.activePage;
  HWND lastFocus_ = nullptr;
  // The storage behind the state's list of unavailable controls, filled
  // afresh by each State().
  mutable std::vector<std::string_view> unavailable_;
};

}  // namespace kelbrin
