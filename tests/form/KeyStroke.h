#pragma once
// A key as the shared tables give it: typed (pressed and let go at once), or
// held: pressed, repeated by the keyboard while it is held, and let go, with
// other keys and clicks in between. Every driver gives each motion the way
// its platform's keyboard does: a repeat is the key going down once more
// while it is down, with the platform's mark of a repeat.

#include "Keyboard.h"

namespace kelbrin {

enum class Motion { Type, Down, Repeat, Up };

struct Stroke {
  Stroke() = default;
  // A plain key in a row is typed.
  Stroke(Key key, Motion motion = Motion::Type) : key(key), motion(motion) {}

  Key key;  // for a repeat, marked as one: what the rules are given
  Motion motion = Motion::Type;
};

inline Stroke HoldDown(Key key) { return {key, Motion::Down}; }
inline Stroke Repeat(Key key) {
  key.repeat = true;
  return {key, Motion::Repeat};
}
inline Stroke LetGo(Key key) { return {key, Motion::Up}; }

}  // namespace kelbrin
