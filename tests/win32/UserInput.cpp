#include "UserInput.h"

#include <windows.h>

#include <cwctype>
#include <utility>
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

std::vector<WORD> ModifierKeys(const Modifiers& modifiers) {
  std::vector<WORD> held;
  if (modifiers.ctrl) held.push_back(VK_CONTROL);
  if (modifiers.alt) held.push_back(VK_MENU);
  if (modifiers.shift) held.push_back(VK_SHIFT);
  return held;
}

void Send(std::vector<INPUT> inputs) { SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)); }

void GoDown(WORD virtualKey, const Modifiers& modifiers, std::vector<INPUT>& inputs) {
  for (const WORD modifier : ModifierKeys(modifiers)) inputs.push_back(KeyInput(modifier, false));
  inputs.push_back(KeyInput(virtualKey, false));
}

void ComeUp(WORD virtualKey, const Modifiers& modifiers, std::vector<INPUT>& inputs) {
  inputs.push_back(KeyInput(virtualKey, true));
  const std::vector<WORD> held = ModifierKeys(modifiers);
  for (auto it = held.rbegin(); it != held.rend(); ++it) inputs.push_back(KeyInput(*it, true));
}

// The pointer to the screen's far corner.
INPUT MovedOff() {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  input.mi.dx = 65535;
  input.mi.dy = 65535;
  return input;
}

}  // namespace

void Type(const Key& key) { Give(key); }

void PressKey(WORD virtualKey, Modifiers modifiers) {
  std::vector<INPUT> inputs;
  GoDown(virtualKey, modifiers, inputs);
  ComeUp(virtualKey, modifiers, inputs);
  Send(std::move(inputs));
}

void Give(const Stroke& stroke) {
  const WORD virtualKey = VirtualKeyOf(stroke.key);
  const Modifiers& modifiers = stroke.key.modifiers;
  std::vector<INPUT> inputs;
  switch (stroke.motion) {
    case Motion::Type:
      GoDown(virtualKey, modifiers, inputs);
      ComeUp(virtualKey, modifiers, inputs);
      break;
    case Motion::Down:
      GoDown(virtualKey, modifiers, inputs);
      break;
    case Motion::Repeat:
      inputs.push_back(KeyInput(virtualKey, false));
      break;
    case Motion::Up:
      ComeUp(virtualKey, modifiers, inputs);
      break;
  }
  Send(std::move(inputs));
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
  inputs[2] = MovedOff();
  SendInput(3, inputs, sizeof(INPUT));
}

// Windows's wheel grows away from the user, its tilt to the right. The window
// under the pointer as the turn comes takes it; then the pointer moves off, as
// after a click.
void TurnWheelAt(POINT onScreen, bool horizontal, int units) {
  SetCursorPos(onScreen.x, onScreen.y);
  INPUT inputs[2] = {};
  inputs[0].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = horizontal ? MOUSEEVENTF_HWHEEL : MOUSEEVENTF_WHEEL;
  inputs[0].mi.mouseData = static_cast<DWORD>(horizontal ? units : -units);
  inputs[1] = MovedOff();
  SendInput(2, inputs, sizeof(INPUT));
}

POINT MiddleOf(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  POINT middle{client.right / 2, client.bottom / 2};
  ClientToScreen(window, &middle);
  return middle;
}

}  // namespace kelbrin::win32_test
