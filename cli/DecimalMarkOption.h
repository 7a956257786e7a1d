#pragma once
// The value of --decimal-mark: one character that leaves a number text
// readable (IsRefusedDecimalMark says which do not).

#include <string>
#include <string_view>
#include <variant>

#include "DecimalMark.h"

namespace kelbrin {

// The mark, or the usage error that names the refused text.
std::variant<DecimalMark, std::string> ParseDecimalMarkOption(std::string_view text);

}  // namespace kelbrin
