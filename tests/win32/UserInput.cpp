#include "UserInput.h"

#include <windows.h>

#include <cwctype>
#include <vector>

namespace kelbrin::win32_test {
namespace {

INPUT KeyInput(WORD virtualKey, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

WORD VirtualKeyOf(const Key& key) {
  switch (key.code) {
    case KeyCode::Character:
      return key.character == U' ' ? VK_SPACE : static_cast<WORD>(std::towupper(static_cast<wint_t>(key.character)));
    case KeyCode::Tab:
      return VK_TAB;
    case KeyCode::Enter:
      return VK_RETURN;
    case KeyCode::Escape:
      return VK_ESCAPE;
    case KeyCode::Left:
      return VK_LEFT;
    case KeyCode::Right:
      return VK_RIGHT;
    case KeyCode::Up:
      return VK_UP;
    case KeyCode::Down:
      return VK_DOWN;
    case KeyCode::Other:
      break;
  }
  return 0;
}

}  // namespace

void Type(const Key& key) { PressKey(VirtualKeyOf(key), key.modifiers); }

void PressKey(WORD virtualKey, Modifiers modifiers) {
  std::vector<WORD> held;
  if (modifiers.ctrl) held.push_back(VK_CONTROL);
  if (modifiers.alt) held.push_back(VK_MENU);
  if (modifiers.shift) held.push_back(VK_SHIFT);
  std::vector<INPUT> inputs;
  for (const WORD modifier : held) inputs.push_back(KeyInput(modifier, false));
  inputs.push_back(KeyInput(virtualKey, false));
  inputs.push_back(KeyInput(virtualKey, true));
  for (auto it = held.rbegin(); it != held.rend(); ++it) inputs.push_back(KeyInput(*it, true));
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Then the pointer moves off to the screen's far corner, as a hand moves on: a
// control it rests on would keep tracking it (the tab strip lights the tab
// under it on a timer), and the window would never fall quiet.
void ClickAt(POINT onScreen) {
  SetCursorPos(onScreen.x, onScreen.y);
  INPUT inputs[3] = {};
  inputs[0].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[1].type = INPUT_MOUSE;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  inputs[2].type = INPUT_MOUSE;
  inputs[2].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[2].mi.dx = 65535;
  inputs[2].mi.dy = 65535;
  SendInput(3, inputs, sizeof(INPUT));
}

POINT MiddleOf(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  POINT middle{client.right / 2, client.bottom / 2};
  ClientToScreen(window, &middle);
  return middle;
}

}  // namespace kelbrin::win32_test
