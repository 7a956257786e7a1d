/*
 * Ties the commands to the standard streams and turns their results into exit statuses. A single
 * command and a batch both go through RunCommand, the first with stdout as its Output, the second
 * by passing the function to RunStandardBatch.
 */
#include "Modes.h"

#include <cstdio>

#include "Batch.h"
#include "Commands.h"
#include "ExitStatus.h"
#include "Output.h"

namespace kelbrin {
namespace {

void Print(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

// A failed write is not reported here; it stays in stdout's error flag, which the end of main
// checks.
class StandardOutput final : public Output {
 public:
  void Write(std::string_view text) override { Print(stdout, text); }
};

}  // namespace

int RunSingleCommand(std::span<const std::string_view> words, DecimalMark mark) {
  StandardOutput out;
  const CommandOutcome outcome = RunCommand(words, mark, out);
  if (outcome.status == kStepFailed) {
    // The lines written before the failing step come first.
    std::fflush(stdout);
    Print(stderr, outcome.message);
    Print(stderr, "\n");
  } else if (outcome.status == kBadUsage) {
    BadUsage(outcome.message);
  }
  return outcome.status;
}

// The words can be ignored: the table gives --batch a count of 0, so RunMode has refused any.
int RunBatchMode(std::span<const std::string_view>, DecimalMark mark) { return RunStandardBatch(mark, RunCommand); }

int PrintUsage(std::span<const std::string_view>, DecimalMark) {
  Print(stdout, Usage());
  return kSolved;
}

int PrintVersion(std::span<const std::string_view>, DecimalMark) {
  Print(stdout, "kelbrin-solve " KELBRIN_VERSION "\n");
  return kSolved;
}

int BadUsage(std::string_view why) {
  Print(stderr, "kelbrin-solve: ");
  Print(stderr, why);
  Print(stderr, "\n");
  Print(stderr, Usage());
  return kBadUsage;
}

}  // namespace kelbrin
