#pragma once
// The main window: three puzzle pages, the exit button and the panel, built
// from the window description. Its window procedure only dispatches to one
// small handler per message; its keyboard is decided by DecideKey.

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ContentScroller.h"
#include "DecimalMark.h"
#include "FormControls.h"
#include "Handles.h"
#include "Keyboard.h"
#include "WindowControls.h"
#include "WindowFont.h"

class TForm1 {
 public:
  // Registers the window classes the window and its controls use.
  static void RegisterClasses(HINSTANCE instance);

  // Builds the window hidden, with every control and its starting text.
  // Throws std::runtime_error when the window or a control cannot be created.
  explicit TForm1(kelbrin::DecimalMark decimalMark);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;
  ~TForm1();

  HWND Handle() const { return window_.get(); }
  HWND Control(std::string_view name) const { return controls_->Window(name); }
  kelbrin::ControlTexts& Texts() { return *texts_; }
  std::string_view ActivePage() const { return activePage_; }

  // Takes the keys that the window decides before TranslateMessage sees them:
  // true when `message` is used up.
  bool PreTranslateMessage(const MSG& message);

  // What the keyboard's decisions are made from: the focused control and the page shown.
  kelbrin::KeyboardState KeyboardState() const;
  // The page `page` shown; the focus then moves to `focus` as the keyboard moves it, unless it is empty.
  void ChangePage(std::string_view page, std::string_view focus);

  // The control windows tell the window when they gain or lose the focus.
  void OnControlFocused(HWND control);
  void OnControlUnfocused(HWND newFocus);

  // The buttons' click handlers. A CalcError leaves them for the error report.
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  LRESULT OnCreate();
  void OnSize();
  void OnScroll(int bar, int request);
  void OnActivate(bool active, bool minimized);
  void OnCommand(HWND control, int notification);
  void OnNotify(const NMHDR& header);
  LRESULT OnCtlColorStatic(HDC dc, HWND control);
  void OnSettingChange();
  void OnEndSession();
  void OnDestroy();
  void OnNcDestroy();

  void WatchFocus();
  void Click(std::string_view button);
  void CarryOut(const kelbrin::KeyAnswer& answer);
  void EnterByKeyboard(std::string_view control);
  void DrawFocusedButtonAsDefault(std::string_view focused);
  std::string_view NameOf(HWND window) const;

  kelbrin::DecimalMark decimalMark_;
  kelbrin::WindowFont font_;
  kelbrin::UniqueWindow window_;
  HWND content_ = nullptr;
  std::unique_ptr<kelbrin::FormControls> controls_;
  std::unique_ptr<kelbrin::WindowControls> texts_;
  std::optional<kelbrin::ContentScroller> scroller_;
  std::string_view activePage_;
  HWND lastFocus_ = nullptr;
  std::string creationError_;
};
