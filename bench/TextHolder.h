#pragma once
// The plainest window stand-in a solve operation can run on: a dozen control
// names and their texts, searched in order.

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ControlTexts.h"
#include "Solvers.h"

namespace kelbrin::bench {

class TextHolder : public ControlTexts {
 public:
  explicit TextHolder(std::span<const InputText> inputs) {
    for (const InputText& input : inputs) SetText(input.control, input.text);
  }

  std::string Text(std::string_view control) const override {
    for (const auto& [name, text] : texts_)
      if (name == control) return text;
    return {};
  }
  void SetText(std::string_view control, std::string_view text) override {
    for (auto& [name, current] : texts_)
      if (name == control) {
        current = text;
        return;
      }
    texts_.emplace_back(control, text);
  }

 private:
  std::vector<std::pair<std::string, std::string>> texts_;
};

}  // namespace kelbrin::bench
