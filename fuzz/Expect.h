#pragma once
// A broken property is reported the way a sanitizer reports a fault: loudly,
// then abort, so that libFuzzer stops and keeps the input.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kelbrin::fuzz {

[[noreturn]] inline void Fail(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "fuzz property failed: %s [%.*s]\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

inline void Expect(bool holds, const char* what, std::string_view detail = {}) {
  if (!holds) Fail(what, detail);
}

}  // namespace kelbrin::fuzz
