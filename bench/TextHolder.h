#pragma once
// The plainest window stand-in a solve operation can run on: control names
// mapped to their texts.

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "ControlTexts.h"
#include "Solvers.h"

namespace kelbrin::bench {

class TextHolder : public ControlTexts {
 public:
  explicit TextHolder(std::span<const InputText> inputs) {
    for (const InputText& input : inputs) texts_[std::string(input.control)] = input.text;
  }

  std::string Text(std::string_view control) const override {
    const auto found = texts_.find(control);
    return found == texts_.end() ? std::string() : found->second;
  }
  void SetText(std::string_view control, std::string_view text) override {
    const auto found = texts_.find(control);
    if (found != texts_.end()) found->second = text;
    else texts_.emplace(control, text);
  }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace kelbrin::bench
