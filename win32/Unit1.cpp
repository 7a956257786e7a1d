#include "Unit1.h"

#include <commctrl.h>

#include <stdexcept>

#include "Application.h"
#include "ButtonClick.h"
#include "ContainerWindow.h"
#include "FormBuilder.h"
#include "PanelWindow.h"
#include "ReportError.h"
#include "WideText.h"
#include "WindowClass.h"
#include "WindowObject.h"

using kelbrin::ControlClass;
using kelbrin::FormControl;

namespace {

constexpr wchar_t kFormClass[] = L"TForm1";

}  // namespace

void TForm1::RegisterClasses(HINSTANCE instance) {
  const INITCOMMONCONTROLSEX commonControls{sizeof commonControls, ICC_TAB_CLASSES};
  InitCommonControlsEx(&commonControls);
  kelbrin::RegisterContainerClass(instance);
  kelbrin::RegisterPanelClass(instance);
  // The title bar shows the application's icon.
  kelbrin::RegisterWindowClass<kelbrin::ObjectWindowProc<TForm1>>(instance, kFormClass, kelbrin::MainIcon(instance));
}

TForm1::TForm1(kelbrin::DecimalMark decimalMark, HWND owner)
    : decimalMark_(decimalMark), font_(kelbrin::CreateWindowFont()) {
  if (!font_.font) throw std::runtime_error("cannot create the window font " + std::string(kelbrin::kForm1.fontFace));
  const kelbrin::Bounds& outer = kelbrin::kForm1.outer;
  // The stored place is used as it is: the window is not centred, nor cascaded.
  const HWND window = CreateWindowExW(0, kFormClass, kelbrin::Widen(kelbrin::kForm1.caption).c_str(),
                                      WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, outer.left, outer.top, outer.width,
                                      outer.height, owner, nullptr, GetModuleHandleW(nullptr), this);
  if (window == nullptr) {
    throw std::runtime_error(creationError_.empty() ? "cannot create the main window" : creationError_);
  }
}

// The window goes first: while it is destroyed its controls still report
// focus changes, which the members below must be there to take.
TForm1::~TForm1() { window_.reset(); }

bool TForm1::PreTranslateMessage(const MSG& message) {
  return Handle() != nullptr && input_ && input_->PreTranslateMessage(message);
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
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      OnWheel(message == WM_MOUSEWHEEL ? SB_VERT : SB_HORZ, GET_WHEEL_DELTA_WPARAM(wParam));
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
    case WM_SYSCOMMAND:
      if (OnSysCommand(wParam)) return 0;
      break;
    case WM_SETTINGCHANGE:
      OnSettingChange();
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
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
    const HWND content =
        CreateWindowExW(0, kelbrin::kContainerClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, extent.width,
                        extent.height, Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (content == nullptr) throw std::runtime_error("cannot create the window's content");
    controls_.emplace(kelbrin::BuildForm(content, font_));
    texts_.emplace(*controls_);
    scroller_.emplace(Handle(), content, SIZE{extent.width, extent.height});
    input_.emplace(Handle(), *controls_, *scroller_);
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

void TForm1::OnScroll(int bar, int request) {
  if (scroller_) scroller_->Scroll(bar, request);
}

void TForm1::OnWheel(int bar, int delta) {
  if (scroller_) scroller_->Wheel(bar, delta);
}

void TForm1::OnActivate(bool active, bool minimized) {
  if (active && !minimized && input_) input_->OnActivate();
}

// The mouse, Space, Enter and the accelerators all click a button by its
// BN_CLICKED, the one path to its handler.
void TForm1::OnCommand(HWND control, int notification) {
  const FormControl* button = controls_ ? controls_->ControlOf(control) : nullptr;
  if (notification != BN_CLICKED || button == nullptr || button->kind != ControlClass::Button) return;
  (this->*kelbrin::HandlerOf<TForm1>(button->name))();
}

void TForm1::OnNotify(const NMHDR& header) {
  if (input_) input_->OnNotify(header);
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

// Minimizing the main window minimizes the application, its owner, which
// hides the main window meanwhile.
bool TForm1::OnSysCommand(WPARAM command) {
  const HWND owner = GetWindow(Handle(), GW_OWNER);
  if ((command & 0xFFF0) != SC_MINIMIZE || owner == nullptr) return false;
  ShowWindow(owner, SW_MINIMIZE);
  return true;
}

// Closing the main window ends the program.
void TForm1::OnDestroy() { PostQuitMessage(0); }

// Click handlers ------------------------------------------------------------

static_assert(kelbrin::HandlesEveryButton<TForm1>());

void TForm1::Button1Click() { PerformClickOf("Button1"); }
void TForm1::Button2Click() { PerformClickOf("Button2"); }
void TForm1::Button3Click() { PerformClickOf("Button3"); }
void TForm1::Button4Click() { PerformClickOf("Button4"); }

void TForm1::PerformClickOf(std::string_view button) {
  kelbrin::PerformClick(button, *texts_, decimalMark_, [this] { SendMessageW(Handle(), WM_CLOSE, 0, 0); });
}
