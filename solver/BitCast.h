#pragma once
// std::bit_cast, for the standard libraries that lack it (emscripten's libc++ 13).
// Both compilers we build with give the builtin that the libraries' own
// std::bit_cast is made of, with the same checks and the same constexpr use.

#include <type_traits>

namespace kelbrin {

template <typename To, typename From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To BitCast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

}  // namespace kelbrin
