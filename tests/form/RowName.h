#pragma once
// A table row's name as GoogleTest accepts it in a test's name: letters and
// digits kept, anything else an underscore.

#include <cctype>
#include <string>
#include <string_view>

namespace kelbrin {

inline std::string RowName(std::string_view name) {
  std::string row;
  for (const char c : name) row += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return row;
}

}  // namespace kelbrin
