#pragma once
// Writes the batch's records to a file descriptor in big blocks: each command's
// result lines, then its status line: "=0", "=1<TAB>TEXT" or "=2<TAB>MESSAGE".

#include <cstddef>
#include <string>
#include <string_view>

#include "CommandOutcome.h"
#include "Output.h"

namespace kelbrin {

class RecordWriter final : public Output {
 public:
  RecordWriter(int fd, size_t blockSize);

  // Holds the text and writes the held texts out once they fill a block.
  // After a failed write everything is dropped.
  void Write(std::string_view text) override;
  void EndRecord(const CommandOutcome& outcome);
  // Writes out everything held; false when this or an earlier write failed.
  bool Flush();

  // The errno of the write that failed; 0 when none did.
  int Error() const { return error_; }

 private:
  int fd_;
  size_t blockSize_;
  std::string held_;
  int error_ = 0;
};

}  // namespace kelbrin
