/*
 * Looks up the named control's click action and carries it out: closing through the caller's
 * callback, solving on the given texts, or doing nothing.
 */
#include "ButtonClick.h"

#include "FormDescription.h"

namespace kelbrin {

void PerformClick(std::string_view button, ControlTexts& texts, DecimalMark mark,
                  const std::function<void()>& closeWindow) {
  const ClickAction& action = ControlNamed(button).onClick;
  switch (action.kind) {
    case ClickAction::Kind::CloseWindow:
      closeWindow();
      break;
    case ClickAction::Kind::SolvePuzzle:
      action.puzzle->solve(texts, mark);
      break;
    case ClickAction::Kind::None:
      break;
  }
}

}  // namespace kelbrin
