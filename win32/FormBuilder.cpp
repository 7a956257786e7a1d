#include "FormBuilder.h"

#include <commctrl.h>

#include <stdexcept>
#include <string>

#include "ContainerWindow.h"
#include "FocusOrder.h"
#include "FormMetrics.h"
#include "PanelWindow.h"
#include "WideText.h"

namespace kelbrin {
namespace {

// Control ids are the controls' places in the description, past the ids that
// dialogs reserve for their standard buttons.
constexpr int kFirstControlId = 100;

struct NativeClass {
  const wchar_t* name;
  DWORD style;
  DWORD extendedStyle = 0;
};

// Every child clips its siblings, so a group box's frame, the lowest of its
// children, never paints over a label that crosses it.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

NativeClass NativeClassOf(const FormControl& control) {
  switch (control.kind) {
    case ControlClass::PageControl:
      return {WC_TABCONTROLW, kChild | WS_CLIPCHILDREN | WS_TABSTOP};
    case ControlClass::TabSheet:
      return {kContainerClass, kChild | WS_CLIPCHILDREN};
    // Not clipping its children: its frame, a child that covers it whole, paints
    // no background of its own, so the box must erase beneath it, or a page
    // shown again keeps the pixels of the page shown before.
    case ControlClass::GroupBox:
      return {kContainerClass, kChild};
    case ControlClass::Label:
      return {L"STATIC", kChild | SS_LEFTNOWORDWRAP};
    case ControlClass::Edit:
      return {L"EDIT", kChild | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL | (control.readOnly ? ES_READONLY : 0),
              WS_EX_CLIENTEDGE};
    case ControlClass::Button:
      return {L"BUTTON", kChild | WS_TABSTOP | BS_PUSHBUTTON};
    case ControlClass::Panel:
      break;
  }
  return {kPanelClass, kChild};
}

HWND CreateChild(const NativeClass& native, std::string_view text, const Bounds& place, HWND parent, int id) {
  return CreateWindowExW(native.extendedStyle, native.name, Widen(text).c_str(), native.style, place.left, place.top,
                         place.width, place.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

int IdOf(const FormControl& control) { return kFirstControlId + static_cast<int>(IndexOf(control.name)); }

// The rectangle a page fills: the tab strip's display area, as the strip
// gives it for its client area, with the top edge moved down.
RECT PageRect(HWND tabStrip) {
  RECT display;
  GetClientRect(tabStrip, &display);
  TabCtrl_AdjustRect(tabStrip, FALSE, &display);
  display.top += kPageTopBelowDisplayArea;
  return display;
}

HWND Create(const FormControl& control, HWND parent, const WindowFont& font) {
  Bounds place = font.Place(control.bounds);
  if (control.kind == ControlClass::Edit) place.height = EditBoxHeight(font.lineHeight);
  const HWND window = CreateChild(NativeClassOf(control), control.text, place, parent, IdOf(control));
  if (window == nullptr) throw std::runtime_error("cannot create the control " + std::string(control.name));
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font.font.get()), FALSE);
  if (control.kind == ControlClass::Label) FitLabelToCaption(window, control.text);
  // Without a limit of the description's, the system's largest (a limit of
  // 0) replaces its default one.
  if (control.kind == ControlClass::Edit) SendMessageW(window, EM_SETLIMITTEXT, kEditTextLimit.value_or(0), 0);
  return window;
}

// A page is a tab on its strip and a window inside it, hidden but for the
// starting page.
HWND CreatePage(const FormControl& page, HWND tabStrip) {
  std::wstring caption = Widen(page.text);
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = caption.data();
  TabCtrl_InsertItem(tabStrip, TabIndexOf(page.name), &item);
  const RECT rect = PageRect(tabStrip);
  NativeClass native = NativeClassOf(page);
  if (page.name != kForm1.activePage) native.style &= ~WS_VISIBLE;
  const HWND window = CreateChild(native, {}, {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top},
                                  tabStrip, IdOf(page));
  if (window == nullptr) throw std::runtime_error("cannot create the page " + std::string(page.name));
  if (page.name == kForm1.activePage) TabCtrl_SetCurSel(tabStrip, TabIndexOf(page.name));
  return window;
}

// Made last, so that each frame lies below the labels of its group box.
void CreateGroupBoxFrames(const NativeControls& controls, const WindowFont& font) {
  for (const FormControl& control : kFormControls) {
    if (control.kind != ControlClass::GroupBox) continue;
    const HWND box = controls.Window(control.name);
    RECT rect;
    GetClientRect(box, &rect);
    const HWND frame =
        CreateChild({L"BUTTON", kChild | BS_GROUPBOX}, control.text, {0, 0, rect.right, rect.bottom}, box, -1);
    if (frame == nullptr) throw std::runtime_error("cannot create the frame of " + std::string(control.name));
    SendMessageW(frame, WM_SETFONT, reinterpret_cast<WPARAM>(font.font.get()), FALSE);
  }
}

}  // namespace

NativeControls BuildForm(HWND content, const WindowFont& font) {
  std::vector<HWND> windows(std::size(kFormControls), nullptr);
  const auto create = [&](const FormControl& control) {
    const HWND parent = IsOnWindow(control) ? content : windows[IndexOf(control.parent)];
    windows[IndexOf(control.name)] =
        control.kind == ControlClass::TabSheet ? CreatePage(control, parent) : Create(control, parent, font);
  };
  for (const FormControl& control : kFormControls) {
    // A label that names an edit box comes just before it, which is how a
    // screen reader finds the box's name.
    if (!control.labelFor.empty()) continue;
    if (control.kind == ControlClass::Edit) {
      for (const FormControl& label : kFormControls) {
        if (label.labelFor == control.name) create(label);
      }
    }
    create(control);
  }
  NativeControls controls(content, std::move(windows));
  CreateGroupBoxFrames(controls, font);
  return controls;
}

void FitLabelToCaption(HWND label, std::string_view caption) {
  const std::wstring text = Widen(LabelMeasuredText(caption));
  // Measured on the screen's device context, in the label's font: the extent
  // is the one the label's own context gives, without making one for each
  // label, which costs a good part of the window's start-up under wine.
  const WindowDc dc(nullptr, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  RECT extent{};
  DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent,
            DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.get(), &metrics);
  SetWindowPos(label, nullptr, 0, 0, extent.right, metrics.tmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kelbrin
