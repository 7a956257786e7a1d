#include "Accelerator.h"

#include "Utf8.h"

namespace kelbrin {

namespace {

char32_t FoldAscii(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

}  // namespace

std::optional<char32_t> AcceleratorOf(std::u32string_view caption) {
  std::optional<char32_t> marked;
  // Comparing i + 1 keeps an empty caption from wrapping around; in "&&&M" the first pair is
  // skipped and M is marked.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != U'&') continue;
    ++i;  // the character after "&" is consumed either way: "&&" stays one ampersand
    if (caption[i] != U'&') marked = caption[i];
  }
  return marked;
}

std::optional<char32_t> AcceleratorOf(std::string_view utf8Caption) { return AcceleratorOf(DecodeUtf8(utf8Caption)); }

// "&" is ASCII, so it never stands inside a character's UTF-8 bytes.
std::string CaptionWithoutMarks(std::string_view utf8Caption) {
  std::string text;
  for (size_t i = 0; i < utf8Caption.size(); ++i) {
    if (utf8Caption[i] == '&' && ++i == utf8Caption.size()) break;
    text += utf8Caption[i];
  }
  return text;
}

bool MatchesAccelerator(char32_t typed, char32_t accelerator) { return FoldAscii(typed) == FoldAscii(accelerator); }

char32_t AcceleratorKey(char32_t accelerator) {
  return accelerator >= U'A' && accelerator <= U'Z' ? accelerator - U'A' + U'a' : accelerator;
}

}  // namespace kelbrin
