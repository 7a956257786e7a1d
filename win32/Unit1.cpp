#include "Unit1.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "ContainerWindow.h"
#include "PanelWindow.h"
#include "Puzzles.h"
#include "ReportError.h"
#include "WideText.h"
#include "WindowClass.h"

using kelbrin::ControlClass;
using kelbrin::FormControl;
using kelbrin::kFormControls;

namespace {

constexpr wchar_t kFormClass[] = L"TForm1";

struct ClickBinding {
  std::string_view button;
  void (TForm1::*handler)();
};

constexpr ClickBinding kClickBindings[] = {
    {"Button1", &TForm1::Button1Click},
    {"Button2", &TForm1::Button2Click},
    {"Button3", &TForm1::Button3Click},
    {"Button4", &TForm1::Button4Click},
};

bool CanHoldFocus(const FormControl& control) {
  return control.kind == ControlClass::Edit || control.kind == ControlClass::Button ||
         control.kind == ControlClass::PageControl || control.kind == ControlClass::Panel;
}

// Every control that can hold the focus tells the window when it gains or
// loses it: the tab strip has no notification of its own for that.
LRESULT CALLBACK FocusWatch(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR form) {
  const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
  if (message == WM_SETFOCUS) reinterpret_cast<TForm1*>(form)->OnControlFocused(control);
  if (message == WM_KILLFOCUS) reinterpret_cast<TForm1*>(form)->OnControlUnfocused(reinterpret_cast<HWND>(wParam));
  return result;
}

}  // namespace

void TForm1::RegisterClasses(HINSTANCE instance) {
  const INITCOMMONCONTROLSEX commonControls{sizeof commonControls, ICC_TAB_CLASSES};
  InitCommonControlsEx(&commonControls);
  kelbrin::RegisterContainerClass(instance);
  kelbrin::RegisterPanelClass(instance);
  // "MAINICON", or the system's default application icon when it cannot be loaded.
  HICON icon = LoadIconW(instance, L"MAINICON");
  if (icon == nullptr) icon = LoadIconW(nullptr, IDI_APPLICATION);
  kelbrin::RegisterWindowClass(instance, kFormClass, WindowProc, icon);
}

TForm1::TForm1(kelbrin::DecimalMark decimalMark) : decimalMark_(decimalMark), font_(kelbrin::CreateWindowFont()) {
  if (!font_.font) throw std::runtime_error("cannot create the window font " + std::string(kelbrin::kForm1.fontFace));
  const kelbrin::Bounds& outer = kelbrin::kForm1.outer;
  // The stored place is used as it is: the window is not centred, nor cascaded.
  const HWND window = CreateWindowExW(0, kFormClass, kelbrin::Widen(kelbrin::kForm1.caption).c_str(),
                                      WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, outer.left, outer.top, outer.width,
                                      outer.height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (window == nullptr) {
    throw std::runtime_error(creationError_.empty() ? "cannot create the main window" : creationError_);
  }
}

// The window goes first: while it is destroyed its controls still report
// focus changes, which the members below must be there to take.
TForm1::~TForm1() { window_.reset(); }

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TForm1*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    form->window_.reset(window);
  }
  auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return form != nullptr ? form->Dispatch(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TForm1::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate();
    case WM_SIZE:
      OnSize();
      return 0;
    case WM_HSCROLL:
      OnScroll(SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_VSCROLL:
      OnScroll(SB_VERT, LOWORD(wParam));
      return 0;
    case WM_ACTIVATE:
      OnActivate(LOWORD(wParam) != WA_INACTIVE, HIWORD(wParam) != 0);
      return 0;
    case WM_COMMAND:
      OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return 0;
    case WM_NOTIFY:
      OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
      return 0;
    case WM_CTLCOLORSTATIC:
      return OnCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_SETTINGCHANGE:
      OnSettingChange();
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;  // nothing to save, nothing to ask
    case WM_ENDSESSION:
      if (wParam) OnEndSession();
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_NCDESTROY:
      OnNcDestroy();
      break;
    default:
      break;
  }
  return DefWindowProcW(Handle(), message, wParam, lParam);
}

// Handlers ------------------------------------------------------------------

// An error here must not unwind through CreateWindowEx: it fails the creation,
// and the constructor reports it.
LRESULT TForm1::OnCreate() {
  try {
    const kelbrin::Bounds extent = font_.Place(kelbrin::kContentExtent);
    content_ = CreateWindowExW(0, kelbrin::kContainerClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                               extent.width, extent.height, Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (content_ == nullptr) throw std::runtime_error("cannot create the window's content");
    controls_ = std::make_unique<kelbrin::FormControls>(content_, font_);
    texts_ = std::make_unique<kelbrin::WindowControls>(*controls_);
    activePage_ = kelbrin::kForm1.activePage;
    scroller_.emplace(Handle(), content_, SIZE{extent.width, extent.height});
    WatchFocus();
    // Accelerators are always underlined, not only once Alt is pressed.
    SendMessageW(Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL | UISF_HIDEFOCUS), 0);
    return 0;
  } catch (const std::exception& error) {
    creationError_ = error.what();
    return -1;
  }
}

void TForm1::OnSize() {
  if (scroller_) scroller_->Fit();
}

void TForm1::OnScroll(int bar, int request) { scroller_->Scroll(bar, request); }

// The focus goes back to the control that had it last; the first time, to
// the first tab stop of the window.
void TForm1::OnActivate(bool active, bool minimized) {
  if (!active || minimized) return;
  SetFocus(lastFocus_ != nullptr ? lastFocus_ : Control(kelbrin::FirstFocus(KeyboardState())));
}

void TForm1::OnCommand(HWND control, int notification) {
  if (notification != BN_CLICKED || controls_ == nullptr) return;
  const std::string_view name = NameOf(control);
  const auto binding = std::ranges::find(kClickBindings, name, &ClickBinding::button);
  if (binding == std::end(kClickBindings)) return;
  kelbrin::RunReportingErrors(Handle(), [this, handler = binding->handler] { (this->*handler)(); });
}

// The tab strip's own keys and clicks change the page; where the focus goes
// then is the window's rule, the same as for the keyboard's page changes.
void TForm1::OnNotify(const NMHDR& header) {
  if (header.code != TCN_SELCHANGE || NameOf(header.hwndFrom) != "PageControl1") return;
  const int selected = TabCtrl_GetCurSel(header.hwndFrom);
  if (selected < 0) return;
  const std::string_view page = controls_->Pages()[static_cast<size_t>(selected)];
  ChangePage(page, kelbrin::FocusAfterPageChange(KeyboardState(), page));
}

// Result boxes are read-only, which Windows draws greyed as a label; they
// are drawn like the input boxes instead.
LRESULT TForm1::OnCtlColorStatic(HDC dc, HWND control) {
  const FormControl* described = controls_ ? controls_->ControlOf(control) : nullptr;
  if (described == nullptr || described->kind != ControlClass::Edit) {
    return DefWindowProcW(Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
  }
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

// Whatever setting changed, the regional formats are read again; texts on
// screen keep their mark, the next solve uses the new one.
void TForm1::OnSettingChange() { decimalMark_ = kelbrin::UserLocaleDecimalMark(); }

void TForm1::OnEndSession() { DestroyWindow(Handle()); }

// Closing the main window ends the program.
void TForm1::OnDestroy() { PostQuitMessage(0); }

void TForm1::OnNcDestroy() {
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, 0);
  static_cast<void>(window_.release());
}

// Click handlers ------------------------------------------------------------

void TForm1::Button1Click() { SendMessageW(Handle(), WM_CLOSE, 0, 0); }
void TForm1::Button2Click() { kelbrin::SolveCheese(*texts_, decimalMark_); }
void TForm1::Button3Click() { kelbrin::SolveReservoir(*texts_, decimalMark_); }
void TForm1::Button4Click() { kelbrin::SolveShells(*texts_, decimalMark_); }

// Focus ---------------------------------------------------------------------

void TForm1::WatchFocus() {
  for (const FormControl& control : kFormControls) {
    if (CanHoldFocus(control))
      SetWindowSubclass(Control(control.name), FocusWatch, 0, reinterpret_cast<DWORD_PTR>(this));
  }
}

void TForm1::OnControlFocused(HWND control) {
  lastFocus_ = control;
  DrawFocusedButtonAsDefault(NameOf(control));
  scroller_->ShowControl(control);
}

void TForm1::OnControlUnfocused(HWND newFocus) { DrawFocusedButtonAsDefault(NameOf(newFocus)); }

void TForm1::DrawFocusedButtonAsDefault(std::string_view focused) {
  const kelbrin::KeyboardState state{focused, activePage_, {}};
  for (const FormControl& control : kFormControls) {
    if (control.kind != ControlClass::Button) continue;
    const HWND button = Control(control.name);
    const LONG style = kelbrin::IsDrawnAsDefault(state, control.name) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if ((GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) != style) SendMessageW(button, BM_SETSTYLE, style, TRUE);
  }
}

std::string_view TForm1::NameOf(HWND window) const {
  const FormControl* control = controls_ ? controls_->ControlOf(window) : nullptr;
  return control != nullptr ? control->name : std::string_view();
}
