#pragma once
// Takes a DecimalMark from the front of the fuzz input: the one well-formed
// UTF-8 character there, or "." (one byte consumed) when it holds none.

#include <string_view>

#include "DecimalMark.h"

namespace kelbrin::fuzz {

inline DecimalMark TakeMark(std::string_view& input) {
  // UTF-8 is prefix-free, so at most one of these lengths is a whole character.
  for (size_t length = 1; length <= 4 && length <= input.size(); ++length) {
    if (const auto mark = DecimalMark::FromUtf8(input.substr(0, length))) {
      input.remove_prefix(length);
      return *mark;
    }
  }
  if (!input.empty()) input.remove_prefix(1);
  return DecimalMark();
}

}  // namespace kelbrin::fuzz
