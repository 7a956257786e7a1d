#pragma once
// kelbrin-solve's exit statuses. A single command exits with its outcome's
// status; a batch line's status line is "=" and the same digit; the batch itself
// exits with kSolved when every line's status was kSolved, with kStepFailed when
// any was not.

namespace kelbrin {

enum ExitStatus : int {
  kSolved = 0,
  // A step of the computation failed: stderr holds the error box's text.
  kStepFailed = 1,
  // Not a command kelbrin-solve knows, or the wrong words for one.
  kBadUsage = 2,
  // Writing the output, or reading a batch's input, failed.
  kReadOrWriteFailed = 3,
};

}  // namespace kelbrin
