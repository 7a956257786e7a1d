#pragma once
// kelbrin-solve --batch: one command per input line, its words separated by
// tabs, each answered by its result lines and a status line (RecordWriter.h).
// Answers are written in big blocks, and whenever the next read would block,
// so that a script can hold the program open as a co-process.

#include <cstddef>
#include <string>

#include "Command.h"
#include "DecimalMark.h"

namespace kelbrin {

inline constexpr size_t kBatchBlockSize = 64 * 1024;
// The exit status when reading the input or writing the output failed.
inline constexpr int kReadOrWriteFailed = 3;

struct BatchResult {
  // 0 when every line's status was 0, 1 when any was not, kReadOrWriteFailed.
  int status = 0;
  std::string ioError;  // what failed, for kReadOrWriteFailed
};

BatchResult RunBatch(int input, int output, DecimalMark mark, CommandRunner run, size_t blockSize = kBatchBlockSize);

// RunBatch on standard input and output; a failure is reported on stderr.
int RunStandardBatch(DecimalMark mark, CommandRunner run);

}  // namespace kelbrin
