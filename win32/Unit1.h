#pragma once
// The main window: three puzzle pages, the exit button and the panel, built
// from the window description. Its window procedure only dispatches to one
// small handler per message; its keyboard and mouse are InputHandler'.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "ContentScroller.h"
#include "DecimalMark.h"
#include "FormTexts.h"
#include "Handles.h"
#include "InputHandler.h"
#include "NativeControls.h"
#include "WindowFont.h"
#include "WindowObject.h"

class TForm1 {
 public:
  // Registers the window classes the window and its controls use. Throws
  // std::runtime_error when one cannot be registered.
  static void RegisterClasses(HINSTANCE instance);

  // Builds the window hidden, with every control and its starting text, owned
  // by `owner`, the application window. Throws std::runtime_error when the
  // window or a control cannot be created.
  TForm1(kelbrin::DecimalMark decimalMark, HWND owner);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;
  ~TForm1();

  HWND Handle() const { return window_.get(); }
  HWND Control(std::string_view name) const { return controls_->Window(name); }
  kelbrin::ControlTexts& Texts() { return *texts_; }
  kelbrin::InputHandler& Input() { return *input_; }
  const kelbrin::InputHandler& Input() const { return *input_; }

  // Takes the keys that the window decides before TranslateMessage sees them:
  // true when `message` is used up.
  bool PreTranslateMessage(const MSG& message);

  // The buttons' handlers, which every click of their button runs (its
  // BN_CLICKED, however the click came): each carries out its button's action
  // from the control table. A CalcError leaves it for the error report of the
  // window procedure.
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();

 private:
  void PerformClickOf(std::string_view button);
  friend LRESULT CALLBACK kelbrin::ObjectWindowProc<TForm1>(HWND, UINT, WPARAM, LPARAM);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  LRESULT OnCreate();
  void OnSize();
  void OnScroll(int bar, int request);
  void OnWheel(int bar, int delta);
  void OnActivate(bool active, bool minimized);
  void OnCommand(HWND control, int notification);
  void OnNotify(const NMHDR& header);
  LRESULT OnCtlColorStatic(HDC dc, HWND control);
  bool OnSysCommand(WPARAM command);
  void OnSettingChange();
  void OnDestroy();

  kelbrin::DecimalMark decimalMark_;
  kelbrin::WindowFont font_;
  kelbrin::UniqueWindow window_;
  std::optional<kelbrin::NativeControls> controls_;
  std::optional<kelbrin::WindowTexts<kelbrin::NativeControls>> texts_;
  std::optional<kelbrin::ContentScroller> scroller_;
  std::optional<kelbrin::InputHandler> input_;
  std::string creationError_;
};
