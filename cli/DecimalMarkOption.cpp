#include "DecimalMarkOption.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace kelbrin {
namespace {

// `utf8` is one well-formed character (DecimalMark::FromUtf8 checked it).
char32_t CodePoint(std::string_view utf8) {
  const auto lead = static_cast<unsigned char>(utf8[0]);
  if (utf8.size() == 1) return lead;
  char32_t code = lead & (0x7F >> utf8.size());
  for (size_t i = 1; i < utf8.size(); ++i) code = (code << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
  return code;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Unicode's space, line and paragraph separators.
bool IsBlank(char32_t c) {
  return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x3000;
}

bool TakesPartInNumberText(char32_t c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'E' || c == 'e'; }

std::string CodePointName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

}  // namespace

std::variant<DecimalMark, std::string> ParseDecimalMarkOption(std::string_view text) {
  const std::optional<DecimalMark> mark = DecimalMark::FromUtf8(text);
  if (!mark) return "a --decimal-mark után pontosan egy karakter áll, nem \"" + std::string(text) + "\"";
  const char32_t c = CodePoint(text);
  // A control or blank character is named by its code alone: printed, it would not show.
  if (IsControl(c) || IsBlank(c)) return "nem lehet tizedesjel: " + CodePointName(c);
  if (TakesPartInNumberText(c)) return "nem lehet tizedesjel: \"" + std::string(text) + "\" (" + CodePointName(c) + ")";
  return *mark;
}

}  // namespace kelbrin
