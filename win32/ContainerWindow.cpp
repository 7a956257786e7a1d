/*
 * Relays child controls' notifications straight to the top-level window, however deeply containers
 * nest, and leaves other messages to the default handling.
 */
#include "ContainerWindow.h"

#include "WindowClass.h"

namespace kelbrin {
namespace {

bool IsChildNotification(UINT message) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
      return true;
    default:
      return false;
  }
}

LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The result must go back: for the WM_CTLCOLOR messages it is the brush the control's background
  // is painted with.
  if (IsChildNotification(message)) return SendMessageW(GetAncestor(window, GA_ROOT), message, wParam, lParam);
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void RegisterContainerClass(HINSTANCE instance) { RegisterWindowClass<ContainerProc>(instance, kContainerClass); }

}  // namespace kelbrin
