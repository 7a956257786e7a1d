/*
 * Keeps control texts as name and text pairs in a vector searched from the front; a write replaces
 * the pair's text or appends a new pair, then calls the hook if one is set.
 */
#include "TextHolder.h"

namespace kelbrin {

TextHolder::TextHolder(std::span<const InputControl> inputs) {
  // Appends without searching, so of two inputs with the same name only the first would be found.
  for (const InputControl& input : inputs) texts_.emplace_back(input.control, input.defaultText);
}

std::string TextHolder::Text(std::string_view control) const {
  for (const auto& [name, text] : texts_)
    if (name == control) return text;
  return {};
}

void TextHolder::SetText(std::string_view control, std::string_view text) {
  auto held = texts_.begin();
  while (held != texts_.end() && held->first != control) ++held;
  if (held == texts_.end())
    texts_.emplace_back(control, text);
  else
    held->second = text;
  if (onWrite_) onWrite_(control, text);
}

}  // namespace kelbrin
