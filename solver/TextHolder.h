#pragma once
// Control texts held in memory, for everything that runs a solve operation
// without a window: the command line, the fuzzer, the benchmarks and the tests.
// A hook, when set, sees every write a solve operation makes, as it is made.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ControlTexts.h"
#include "Puzzles.h"

namespace kelbrin {

class TextHolder : public ControlTexts {
 public:
  using Texts = std::vector<std::pair<std::string, std::string>>;
  using WriteHook = std::function<void(std::string_view control, std::string_view text)>;

  TextHolder() = default;
  // The inputs with their default texts.
  explicit TextHolder(std::span<const InputControl> inputs);

  // The text last set; empty for a control never set.
  std::string Text(std::string_view control) const override;
  // Keeps the text, then tells the hook.
  void SetText(std::string_view control, std::string_view text) override;

  // Called on every later SetText; an empty hook stops the calls.
  void OnWrite(WriteHook hook) { onWrite_ = std::move(hook); }

  // Every control set so far with its text, in the order each was first set.
  const Texts& texts() const { return texts_; }

 private:
  // A window's dozen controls: a search in order beats a tree or a hash.
  Texts texts_;
  WriteHook onWrite_;
};

}  // namespace kelbrin
