#include "Utf8.h"

namespace kelbrin {

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

// The number of continuation bytes a lead byte announces, or -1 for a byte
// that cannot start a character.
int ContinuationsAfter(unsigned char lead) {
  if (lead < 0x80) return 0;
  if (lead >= 0xC2 && lead < 0xE0) return 1;
  if (lead >= 0xE0 && lead < 0xF0) return 2;
  if (lead >= 0xF0 && lead < 0xF5) return 3;
  return -1;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int continuations = ContinuationsAfter(lead);
    if (continuations < 0) {
      characters += kReplacement;
      continue;
    }
    char32_t c = continuations == 0 ? lead : lead & (0x3F >> continuations);
    int taken = 0;
    for (; taken < continuations && i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; ++taken)
      c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    characters += taken == continuations ? c : kReplacement;
  }
  return characters;
}

}  // namespace kelbrin
