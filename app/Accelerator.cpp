#include "Accelerator.h"

namespace kelbrin {

namespace {

char32_t FoldAscii(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

}  // namespace

std::optional<char32_t> AcceleratorOf(const QString& caption) {
  const QList<uint> chars = caption.toUcs4();
  std::optional<char32_t> marked;
  for (qsizetype i = 0; i + 1 < chars.size(); ++i) {
    if (chars[i] != U'&') continue;
    ++i;  // the character after "&" is consumed either way: "&&" stays one ampersand
    if (chars[i] != U'&') marked = chars[i];
  }
  return marked;
}

bool MatchesAccelerator(char32_t typed, char32_t accelerator) {
  return FoldAscii(typed) == FoldAscii(accelerator);
}

}  // namespace kelbrin
