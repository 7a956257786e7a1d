/*
 * Keeps texts in a map that can be seeded with inputs, read through Text and overwritten through
 * SetText, so a test can run code against the ControlTexts interface and then inspect the result.
 */
#pragma once
// A plain holder of control texts that also records the order of the writes.

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ControlTexts.h"
#include "Solvers.h"

namespace kelbrin::testing {

class TestHolder : public ControlTexts {
 public:
  TestHolder() = default;
  // Seeding bypasses SetText, so written starts out empty.
  explicit TestHolder(std::span<const InputText> inputs) {
    for (const InputText& input : inputs) texts[std::string(input.control)] = std::string(input.text);
  }

  // A control with no entry reads as empty, and find adds none.
  std::string Text(std::string_view control) const override {
    const auto found = texts.find(std::string(control));
    return found == texts.end() ? std::string() : found->second;
  }
  void SetText(std::string_view control, std::string_view text) override {
    texts[std::string(control)] = std::string(text);
    written.emplace_back(control);
  }

  std::map<std::string, std::string> texts;
  std::vector<std::string> written;
};

}  // namespace kelbrin::testing
