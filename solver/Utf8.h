#pragma once
// UTF-8 read strictly, in the one place every part of the program reads it:
// the window's captions and messages, the decimal mark, the usage text.
//
// Only the shortest form of a scalar value is well formed: overlong forms,
// surrogates (U+D800..U+DFFF) and values above U+10FFFF are malformed, as are a
// stray continuation byte and a sequence cut short. A malformed stretch becomes
// one U+FFFD for each of its maximal subparts (the Unicode Standard's
// recommended practice, which the WHATWG encoding standard follows): a prefix of
// a well-formed sequence counts as one, every other byte as one of its own.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelbrin {

struct Utf8Sequence {
  std::optional<char32_t> codePoint;  // none when the bytes are a maximal subpart
  size_t size;                        // bytes taken, at least 1
};

// The well-formed character, or the maximal subpart, at the front of a text
// that is not empty.
Utf8Sequence LeadingUtf8Sequence(std::string_view text);

// The characters of a text, with U+FFFD for each maximal subpart.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace kelbrin
