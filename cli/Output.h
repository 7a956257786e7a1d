#pragma once
// Where a command's result lines go: standard output for a single command, the
// record writer for a line of a batch.

#include <string_view>

namespace kelbrin {

class Output {
 public:
  virtual void Write(std::string_view text) = 0;

 protected:
  ~Output() = default;
};

}  // namespace kelbrin
