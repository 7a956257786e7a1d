#include "DecimalMarkOption.h"

#include <cstdio>
#include <optional>

namespace kelbrin {
namespace {

std::string CodePointName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

}  // namespace

std::variant<DecimalMark, std::string> ParseDecimalMarkOption(std::string_view text) {
  const std::optional<DecimalMark> mark = DecimalMark::FromUtf8(text);
  if (!mark) return "a --decimal-mark után pontosan egy karakter áll, nem \"" + std::string(text) + "\"";
  const MarkRefusal refusal = RefusalOf(*mark);
  // Printed, an invisible mark would not show: it is named by its code alone.
  if (refusal == MarkRefusal::Invisible) return "nem lehet tizedesjel: " + CodePointName(mark->CodePoint());
  if (refusal == MarkRefusal::PartOfNumberText)
    return "nem lehet tizedesjel: \"" + std::string(text) + "\" (" + CodePointName(mark->CodePoint()) + ")";
  return *mark;
}

}  // namespace kelbrin
