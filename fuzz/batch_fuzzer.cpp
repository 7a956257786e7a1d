// kelbrin-solve --batch on arbitrary standard input, read and written in blocks
// of 1 to 64 bytes so that lines and records straddle block boundaries: every
// line is answered by exactly what the single command gives for its words,
// nothing lost, doubled or reordered, and the status tells whether all solved.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Batch.h"
#include "Commands.h"
#include "Expect.h"
#include "MarkInput.h"

namespace kelbrin::fuzz {
namespace {

class CollectedOutput final : public Output {
 public:
  void Write(std::string_view text) override { text_ += text; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// The input's lines, split independently of the batch's reader: a last line
// without '\n' counts, an input ending in '\n' has no empty line after it.
std::vector<std::string_view> Lines(std::string_view input) {
  std::vector<std::string_view> lines;
  while (!input.empty()) {
    const size_t newline = input.find('\n');
    lines.push_back(input.substr(0, newline));
    if (newline == std::string_view::npos) break;
    input.remove_prefix(newline + 1);
  }
  return lines;
}

std::vector<std::string_view> Words(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  std::vector<std::string_view> words;
  size_t start = 0;
  for (size_t i = 0; !line.empty() && i <= line.size(); ++i)
    if (i == line.size() || line[i] == '\t') {
      words.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  return words;
}

std::string StatusLine(const CommandOutcome& outcome) {
  switch (outcome.status) {
    case kSolved:
      return "=0\n";
    case kStepFailed:
      return "=1\t" + outcome.message + "\n";
    case kBadUsage:
      return "=2\t" + outcome.message + "\n";
    case kReadOrWriteFailed:
      break;
  }
  Fail("a command's outcome of no command status");
}

void Replace(int fd, std::string_view contents) {
  Expect(ftruncate(fd, 0) == 0 &&
             pwrite(fd, contents.data(), contents.size(), 0) == static_cast<ssize_t>(contents.size()) &&
             lseek(fd, 0, SEEK_SET) == 0,
         "cannot fill a memory file");
}

std::string Contents(int fd) {
  std::string contents(static_cast<size_t>(lseek(fd, 0, SEEK_END)), '\0');
  Expect(pread(fd, contents.data(), contents.size(), 0) == static_cast<ssize_t>(contents.size()),
         "cannot read a memory file");
  return contents;
}

}  // namespace
}  // namespace kelbrin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelbrin;
  using namespace kelbrin::fuzz;
  if (size < 1) return 0;
  const size_t blockSize = 1 + data[0] % 64;
  std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const DecimalMark mark = TakeMark(input);

  static const int inputFile = memfd_create("batch-input", 0), outputFile = memfd_create("batch-output", 0);
  Expect(inputFile >= 0 && outputFile >= 0, "cannot create the memory files");
  Replace(inputFile, input);
  Replace(outputFile, "");
  const BatchResult result = RunBatch(inputFile, outputFile, mark, RunCommand, blockSize);
  Expect(result.ioError.empty(), "a memory file failed", result.ioError);

  std::string expected;
  bool allSolved = true;
  for (const std::string_view line : Lines(input)) {
    CollectedOutput single;
    const CommandOutcome outcome = RunCommand(Words(line), mark, single);
    expected += single.Text() + StatusLine(outcome);
    allSolved = allSolved && outcome.status == kSolved;
  }
  const std::string answered = Contents(outputFile);
  if (answered != expected) {
    const size_t differ = static_cast<size_t>(
        std::mismatch(answered.begin(), answered.end(), expected.begin(), expected.end()).first - answered.begin());
    Fail("the records differ from the single commands' answers from here",
         std::string_view(answered).substr(differ, 200));
  }
  Expect(result.status == (allSolved ? kSolved : kStepFailed), "the batch's status is not what its records say");
  return 0;
}
