#pragma once
// The description's and the solver's texts are UTF-8; Windows takes UTF-16.
// These two are the only conversions between them.

#include <string>
#include <string_view>

namespace kelbrin {

// A malformed byte becomes U+FFFD.
std::wstring Widen(std::string_view utf8);
// An unpaired surrogate becomes U+FFFD.
std::string Narrow(std::wstring_view utf16);

}  // namespace kelbrin
