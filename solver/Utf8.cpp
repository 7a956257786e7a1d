#include "Utf8.h"

namespace kelbrin {
namespace {

// What a lead byte starts: the sequence's length (0 for a byte that starts
// none) and the range its second byte must lie in. The narrow ranges after
// E0, ED, F0 and F4 are what keep out overlong forms, surrogates and values
// above U+10FFFF; every later byte is a plain continuation, 80..BF.
struct Lead {
  size_t size;
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
};

constexpr Lead LeadOf(unsigned char byte) {
  if (byte < 0x80) return {1};
  if (byte < 0xC2) return {0};
  if (byte < 0xE0) return {2};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte < 0xF0) return {3};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte < 0xF4) return {4};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  return {0};
}

constexpr char32_t kReplacement = U'\uFFFD';

}  // namespace

Utf8Sequence LeadingUtf8Sequence(std::string_view text) {
  const auto byteAt = [text](size_t i) { return static_cast<unsigned char>(text[i]); };
  const Lead lead = LeadOf(byteAt(0));
  if (lead.size == 0) return {std::nullopt, 1};
  if (lead.size == 1) return {byteAt(0), 1};
  char32_t code = byteAt(0) & (0x7F >> lead.size);
  for (size_t i = 1; i < lead.size; ++i) {
    const unsigned char low = i == 1 ? lead.secondLow : 0x80;
    const unsigned char high = i == 1 ? lead.secondHigh : 0xBF;
    if (i == text.size() || byteAt(i) < low || byteAt(i) > high) return {std::nullopt, i};
    code = (code << 6) | (byteAt(i) & 0x3F);
  }
  return {code, lead.size};
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const Utf8Sequence sequence = LeadingUtf8Sequence(text);
    characters += sequence.codePoint.value_or(kReplacement);
    text.remove_prefix(sequence.size);
  }
  return characters;
}

}  // namespace kelbrin
