#include "Application.h"

#include <algorithm>

#include "ApplicationTitle.h"
#include "SystemError.h"
#include "WideText.h"
#include "WindowClass.h"
#include "WindowObject.h"

namespace kelbrin {
namespace {

constexpr wchar_t kApplicationClass[] = L"TApplication";

// The taskbar entry's menu offers what an entry without a frame can do:
// Restore, Minimize and Close.
void KeepRestoreMinimizeAndClose(HWND window) {
  const HMENU menu = GetSystemMenu(window, FALSE);
  for (const UINT command : {SC_MOVE, SC_SIZE, SC_MAXIMIZE}) DeleteMenu(menu, command, MF_BYCOMMAND);
}

// Whether `window` can take the activation the application is given.
bool CanBeActivated(HWND window) { return window != nullptr && IsWindowVisible(window) && IsWindowEnabled(window); }

// The work area of the monitor nearest to `rect`: the screen less the taskbar.
RECT WorkAreaNear(const RECT& rect) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor);
  return monitor.rcWork;
}

// `rect` moved as little as it takes to lie within `area`; one larger than
// the area has its top left corner at the area's.
RECT MovedInto(RECT rect, const RECT& area) {
  const LONG dx = std::max(area.left - rect.left, std::min(0L, area.right - rect.right));
  const LONG dy = std::max(area.top - rect.top, std::min(0L, area.bottom - rect.bottom));
  OffsetRect(&rect, dx, dy);
  return rect;
}

}  // namespace

HICON MainIcon(HINSTANCE instance) {
  const HICON icon = LoadIconW(instance, L"MAINICON");
  return icon != nullptr ? icon : LoadIconW(nullptr, IDI_APPLICATION);
}

void Application::RegisterClass(HINSTANCE instance) {
  RegisterWindowClass<ObjectWindowProc<Application>>(instance, kApplicationClass, MainIcon(instance));
}

// A caption and a window menu make it a taskbar entry with a menu; it has no
// size, so it never shows as a window. It sits in the middle of the screen,
// where a minimizing animation would start from.
Application::Application() {
  const HWND window = CreateWindowExW(0, kApplicationClass, Widen(kApplicationTitle).c_str(),
                                      WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                                      GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (window == nullptr) throw SystemError("cannot create the application window", GetLastError());
  KeepRestoreMinimizeAndClose(window);
}

void Application::ShowMainWindow(int showCommand) {
  switch (showCommand) {
    case SW_SHOWMINNOACTIVE:
      ShowWindow(Handle(), SW_SHOWMINNOACTIVE);
      return;
    case SW_SHOWMAXIMIZED:
      ShowWindow(mainWindow_, SW_SHOWMAXIMIZED);
      break;
    default:
      ShowWindow(mainWindow_, SW_SHOWNORMAL);
      break;
  }
  // Shown, the window is the taskbar entry; no size change, so no WM_SIZE.
  // After the main window, whose first drawing it need not hold up.
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

LRESULT Application::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  // Minimized, the application is the active window with no focus, so every
  // key comes to it, as a system key: Enter would restore it, Alt with a
  // letter open its menu. Such keys were typed into the main window before it
  // was minimized: wine carries out a minimize from the window manager as soon
  // as it reads it, ahead of the keys it took in before, and an Alt+Enter
  // typed just before the minimize brought the window straight back. The
  // entry is restored by the taskbar, its menu and Alt+Tab, none of them a key.
  if (minimized_ && message >= WM_KEYFIRST && message <= WM_KEYLAST) return 0;
  switch (message) {
    case WM_SYSCOMMAND:
      if (OnSysCommand(wParam)) return 0;
      break;
    case WM_CLOSE:
      CloseMainWindow();
      return 0;
    case WM_SIZE:
      OnSize(wParam);
      return 0;
    case WM_ACTIVATE: {
      const LRESULT result = DefWindowProcW(Handle(), message, wParam, lParam);
      OnActivate(LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0);
      return result;
    }
    case WM_QUERYENDSESSION:
      return TRUE;  // nothing to save, nothing to ask
    case WM_ENDSESSION:
      // The session ends: the loop stops after this message, as after a close.
      if (wParam) PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(Handle(), message, wParam, lParam);
}

// Handlers ------------------------------------------------------------------

// Minimize and Restore are carried out here, also while an error box has the
// application disabled, where the default handling refuses them: a desktop
// whose window manager keeps the windows' states (wine's on X) has minimized
// or restored the taskbar entry on its side already, and a refusal would leave
// the two out of step, with the main window hidden for good.
bool Application::OnSysCommand(WPARAM command) {
  switch (command & 0xFFF0) {
    case SC_MINIMIZE:
      ShowWindow(Handle(), SW_MINIMIZE);
      return true;
    case SC_RESTORE:
      ShowWindow(Handle(), SW_RESTORE);
      return true;
    case SC_CLOSE:
      CloseMainWindow();
      return true;
    default:
      return false;
  }
}

// However the application is minimized or restored (its menu, the taskbar, a
// launcher, the main window's minimize button), the main window follows: it
// is hidden while the application is minimized, and shown again in the state
// it had when the application is restored.
void Application::OnSize(WPARAM kind) {
  if (kind == SIZE_MINIMIZED && !minimized_) {
    minimized_ = true;
    GetWindowRect(mainWindow_, &hiddenAt_);
    ShowWindow(mainWindow_, SW_HIDE);
  } else if (kind != SIZE_MINIMIZED && minimized_) {
    minimized_ = false;
    ShowMainWindowAgain();
  }
}

// The main window comes back where it was hidden, and on the screen. A window
// manager places a window that is shown again as it likes: openbox puts
// wine's main window, which wine hands it anew after each hide, somewhere
// else each time, drifting and in the end off the screen, where wine then
// never maps it. A maximized window fills its monitor anyway.
void Application::ShowMainWindowAgain() {
  if (!IsZoomed(mainWindow_)) {
    const RECT place = MovedInto(hiddenAt_, WorkAreaNear(hiddenAt_));
    SetWindowPos(mainWindow_, nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ShowWindow(mainWindow_, SW_SHOW);
}

// The application window takes no input of its own: the activation it is
// given (a click on its taskbar entry, Alt+Tab) goes on to the window the user
// last worked in, the main window or an error box over it.
void Application::OnActivate(bool active) {
  if (!active) return;
  HWND target = GetLastActivePopup(Handle());
  if (target == Handle()) target = mainWindow_;
  if (CanBeActivated(target)) SetActiveWindow(target);
}

// While an error box is open the application is disabled, and the box must be
// answered first, as it must be before the main window's own close box works.
void Application::CloseMainWindow() {
  if (IsWindowEnabled(Handle()) && IsWindow(mainWindow_)) SendMessageW(mainWindow_, WM_CLOSE, 0, 0);
}

}  // namespace kelbrin
