#pragma once
// Accelerator letters of captions ("&Megold" marks M) and how a typed
// character matches one.

#include <QList>
#include <QString>

#include <optional>

namespace kelbrin {

// The character a caption marks with "&": "&&" is a literal ampersand and marks
// nothing, an "&" at the very end marks nothing, and of several marks the last
// one counts.
std::optional<char32_t> AcceleratorOf(const QString& caption);

// Whether a typed character selects the control whose accelerator is
// `accelerator`: equal once ASCII a..z are folded to upper case. No other
// letters are folded, so "á" never matches "Á".
bool MatchesAccelerator(char32_t typed, char32_t accelerator);

}  // namespace kelbrin
