#pragma once
// The window description's texts are UTF-8; the keyboard works on characters.

#include <string>
#include <string_view>

namespace kelbrin {

// The characters of a well-formed UTF-8 text; a malformed byte stands for U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace kelbrin
