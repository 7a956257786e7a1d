#pragma once
// The application window: the program's one entry in the taskbar and in
// Alt+Tab, with the application title and MAINICON. The user never sees it as
// a frame: it is shown with no size, and it owns the main window, which an
// owner keeps out of the taskbar. Minimizing the main window minimizes the
// application, hiding the main window; restoring the application shows the
// main window again, in the state it had, with the focus where it was. Its
// window menu holds Restore, Minimize and Close, and Close closes the main
// window, also while the application is minimized.

#include <windows.h>

#include "Handles.h"
#include "WindowObject.h"

namespace kelbrin {

class Application {
 public:
  // Registers the application window's class. Throws std::runtime_error when
  // it cannot.
  static void RegisterClass(HINSTANCE instance);

  // Makes the application window, not yet shown. Throws std::runtime_error
  // when it cannot.
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  HWND Handle() const { return window_.get(); }

  // The main window, which is owned by Handle().
  void SetMainWindow(HWND mainWindow) { mainWindow_ = mainWindow; }
  // The first show, as the launcher asked with `showCommand` (WinMain's): a
  // maximized main window, or the application minimized without activation
  // and the main window left hidden until the user restores it; anything else
  // gives the normal show.
  void ShowMainWindow(int showCommand);

 private:
  friend LRESULT CALLBACK ObjectWindowProc<Application>(HWND, UINT, WPARAM, LPARAM);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  bool OnSysCommand(WPARAM command);
  void OnSize(WPARAM kind);
  void ShowMainWindowAgain();
  void OnActivate(bool active);
  void CloseMainWindow();

  UniqueWindow window_;
  HWND mainWindow_ = nullptr;
  bool minimized_ = false;
  RECT hiddenAt_{};  // the main window's rectangle when it was last hidden
};

// The window icon: the program's MAINICON, or the system's default
// application icon when it cannot be loaded.
HICON MainIcon(HINSTANCE instance);

}  // namespace kelbrin
