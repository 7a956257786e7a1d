#pragma once
// kelbrin-solve --batch: one command per input line, its words separated by
// tabs, each answered by its result lines and a status line (RecordWriter.h).
// Answers are written in big blocks, and whenever the next read would block,
// so that a script can hold the program open as a co-process.

#include <cstddef>
#include <string>

#include "CommandOutcome.h"
#include "DecimalMark.h"

namespace kelbrin {

inline constexpr size_t kBatchBlockSize = 64 * 1024;

struct BatchResult {
  // kSolved when every line's status was kSolved, kStepFailed when any was not,
  // kReadOrWriteFailed.
  ExitStatus status = kSolved;
  std::string ioError;  // what failed, for kReadOrWriteFailed
};

BatchResult RunBatch(int input, int output, DecimalMark mark, WordsOperation run, size_t blockSize = kBatchBlockSize);

// RunBatch on standard input and output; a failure is reported on stderr.
int RunStandardBatch(DecimalMark mark, WordsOperation run);

}  // namespace kelbrin
