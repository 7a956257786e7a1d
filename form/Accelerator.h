#pragma once
// Accelerator letters of captions ("&Megold" marks M) and how a typed
// character matches one.

#include <optional>
#include <string>
#include <string_view>

namespace kelbrin {

// The character a caption marks with "&": "&&" is a literal ampersand and marks
// nothing, an "&" at the very end marks nothing, and of several marks the last
// one counts.
std::optional<char32_t> AcceleratorOf(std::u32string_view caption);
// The same for a caption in UTF-8, as the window description holds it.
std::optional<char32_t> AcceleratorOf(std::string_view utf8Caption);

// The caption as it reads without its marks, as a screen reader says it: "&&"
// is one ampersand, any other "&" is dropped.
std::string CaptionWithoutMarks(std::string_view utf8Caption);

// Whether a typed character selects the control whose accelerator is
// `accelerator`: equal once ASCII a..z are folded to upper case. No other
// letters are folded, so "á" never matches "Á".
bool MatchesAccelerator(char32_t typed, char32_t accelerator);

// The key that types `accelerator` without Shift, as a script presses it: an
// ASCII letter in lower case, which matches it as MatchesAccelerator folds;
// any other character is its own key.
char32_t AcceleratorKey(char32_t accelerator);

}  // namespace kelbrin
