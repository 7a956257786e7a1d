#include "KeyMessage.h"

namespace kelbrin {
namespace {

// Bit 29 of a key message's lParam: Alt was down. It says so even for a
// message posted without the keyboard state behind it.
constexpr LPARAM kAltDown = LPARAM{1} << 29;
// Bit 30: the key was down before, so the keyboard is repeating it.
constexpr LPARAM kWasDown = LPARAM{1} << 30;

std::optional<KeyCode> KeyCodeOf(WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_TAB:
      return KeyCode::Tab;
    case VK_RETURN:
      return KeyCode::Enter;
    case VK_ESCAPE:
      return KeyCode::Escape;
    case VK_LEFT:
      return KeyCode::Left;
    case VK_RIGHT:
      return KeyCode::Right;
    case VK_UP:
      return KeyCode::Up;
    case VK_DOWN:
      return KeyCode::Down;
    default:
      return std::nullopt;
  }
}

bool IsHeld(int virtualKey) { return GetKeyState(virtualKey) < 0; }

bool IsTypedCharacter(WPARAM unit) { return unit >= 0x20 && unit != 0x7F && (unit < 0xD800 || unit > 0xDFFF); }

}  // namespace

Modifiers ModifiersOf(const MSG& message) {
  return {IsHeld(VK_SHIFT), IsHeld(VK_CONTROL), IsHeld(VK_MENU) || (message.lParam & kAltDown) != 0};
}

std::optional<Key> KeyOf(const MSG& message) {
  const bool repeat = (message.lParam & kWasDown) != 0;
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // Space is decided as it goes down: a button it presses must see it go
      // down, to click as it comes up.
      if (message.wParam == VK_SPACE) return Key{KeyCode::Character, U' ', ModifiersOf(message), repeat};
      if (const std::optional<KeyCode> code = KeyCodeOf(message.wParam)) {
        return Key{*code, 0, ModifiersOf(message), repeat};
      }
      return std::nullopt;
    case WM_CHAR:
    case WM_SYSCHAR:
      if (!IsTypedCharacter(message.wParam)) return std::nullopt;
      return Key{KeyCode::Character, static_cast<char32_t>(message.wParam), ModifiersOf(message), repeat};
    default:
      return std::nullopt;
  }
}

}  // namespace kelbrin
