// kelbrin-floor-win32: the floor of the Windows start-up benchmark. A plain
// window with the controls of the window description, made in one loop with
// their system classes, places, texts and the window font, and nothing else:
// no keyboard rules, no solver, no scrolling, no icon, manifest or other
// resource. Whatever kelbrin.exe costs beyond this is its own.

#include <windows.h>

#include <commctrl.h>

#include <map>
#include <string_view>

#include "FormDescription.h"
#include "WideText.h"
#include "WindowFont.h"

namespace {

using kelbrin::ControlClass;
using kelbrin::FormControl;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

struct SystemClass {
  const wchar_t* name;
  DWORD style;
  DWORD extendedStyle = 0;
};

// The nearest system class of each kind; a page is a plain static holding its
// controls, a panel a static with a raised edge.
SystemClass SystemClassOf(const FormControl& control) {
  switch (control.kind) {
    case ControlClass::PageControl:
      return {WC_TABCONTROLW, kChild | WS_CLIPCHILDREN};
    case ControlClass::TabSheet:
      return {L"STATIC", control.name == kelbrin::kForm1.activePage ? kChild : kChild & ~WS_VISIBLE};
    case ControlClass::Label:
      return {L"STATIC", kChild};
    case ControlClass::Edit:
      return {L"EDIT", kChild | ES_AUTOHSCROLL | (control.readOnly ? ES_READONLY : 0), WS_EX_CLIENTEDGE};
    case ControlClass::Button:
      return {L"BUTTON", kChild | BS_PUSHBUTTON};
    case ControlClass::GroupBox:
      return {L"BUTTON", kChild | BS_GROUPBOX};
    case ControlClass::Panel:
      break;
  }
  return {L"STATIC", kChild | SS_CENTER, WS_EX_DLGMODALFRAME};
}

// A page fills its tab control's display area and adds its tab, the selected
// one for the page shown at start.
kelbrin::Bounds PagePlace(HWND tabs, std::wstring& caption, bool active) {
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = caption.data();
  const int index = TabCtrl_InsertItem(tabs, TabCtrl_GetItemCount(tabs), &item);
  if (active) TabCtrl_SetCurSel(tabs, index);
  RECT display;
  GetClientRect(tabs, &display);
  TabCtrl_AdjustRect(tabs, FALSE, &display);
  return {display.left, display.top, display.right - display.left, display.bottom - display.top};
}

// In table order, parents before their children.
void MakeControls(HWND window, HFONT font) {
  std::map<std::string_view, HWND> windows{{kelbrin::kFormName, window}};
  for (const FormControl& control : kelbrin::kFormControls) {
    const HWND parent = windows.at(control.parent);
    std::wstring text = kelbrin::Widen(control.text);
    const kelbrin::Bounds place = control.kind == ControlClass::TabSheet
                                      ? PagePlace(parent, text, control.name == kelbrin::kForm1.activePage)
                                      : control.bounds;
    const SystemClass native = SystemClassOf(control);
    const HWND child =
        CreateWindowExW(native.extendedStyle, native.name, text.c_str(), native.style, place.left, place.top,
                        place.width, place.height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    windows.emplace(control.name, child);
  }
}

LRESULT CALLBACK FloorProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  const INITCOMMONCONTROLSEX commonControls{sizeof commonControls, ICC_TAB_CLASSES};
  InitCommonControlsEx(&commonControls);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = FloorProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"KelbrinFloor";
  RegisterClassExW(&windowClass);

  const kelbrin::Bounds& outer = kelbrin::kForm1.outer;
  const HWND window =
      CreateWindowExW(0, L"KelbrinFloor", kelbrin::Widen(kelbrin::kForm1.caption).c_str(), WS_OVERLAPPEDWINDOW,
                      outer.left, outer.top, outer.width, outer.height, nullptr, nullptr, instance, nullptr);
  const kelbrin::WindowFont font = kelbrin::CreateWindowFont();
  MakeControls(window, font.font.get());
  ShowWindow(window, showCommand);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
