#include "FirstLineOnly.h"

namespace kelbrin {

// Qt validates after each change with the cursor behind what was inserted, so a
// line break before the cursor came with the insertion: it and the rest of the
// inserted lines go.
QValidator::State FirstLineOnly::validate(QString& input, int& pos) const {
  qsizetype lineBreak = 0;
  while (lineBreak < pos && input[lineBreak] != u'\n' && input[lineBreak] != u'\r') ++lineBreak;
  if (lineBreak < pos) {
    input.remove(lineBreak, pos - lineBreak);
    pos = static_cast<int>(lineBreak);
  }
  return Acceptable;
}

}  // namespace kelbrin
