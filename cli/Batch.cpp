#include "Batch.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "BlockIo.h"
#include "LineReader.h"
#include "RecordWriter.h"

namespace kelbrin {
namespace {

// Files written on Windows end their lines in CR LF.
std::string_view WithoutTrailingCr(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

// An empty line holds no words: a missing command.
void SplitWords(std::string_view line, std::vector<std::string_view>& words) {
  words.clear();
  if (line.empty()) return;
  for (size_t tab; (tab = line.find('\t')) != std::string_view::npos; line.remove_prefix(tab + 1))
    words.push_back(line.substr(0, tab));
  words.push_back(line);
}

std::string Failure(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

}  // namespace

BatchResult RunBatch(int input, int output, DecimalMark mark, WordsOperation run, size_t blockSize) {
  RecordWriter writer(output, blockSize);
  LineReader reader(input, blockSize, [&writer] { return writer.Flush(); });
  std::vector<std::string_view> words;
  bool allSolved = true;
  // A failed write ends the batch: nobody would see the answers.
  while (writer.Error() == 0) {
    const std::optional<std::string_view> line = reader.NextLine();
    if (!line) break;
    SplitWords(WithoutTrailingCr(*line), words);
    const CommandOutcome outcome = run(words, mark, writer);
    writer.EndRecord(outcome);
    allSolved = allSolved && outcome.status == kSolved;
  }
  if (!writer.Flush()) return {kReadOrWriteFailed, Failure("nem sikerült írni a kimenetre", writer.Error())};
  if (reader.Error() != 0) return {kReadOrWriteFailed, Failure("nem sikerült olvasni a bemenetről", reader.Error())};
  return {allSolved ? kSolved : kStepFailed, {}};
}

int RunStandardBatch(DecimalMark mark, WordsOperation run) {
  ReportClosedPipesAsErrors();
  BatchResult result;
  try {
    result = RunBatch(kStandardInput, kStandardOutput, mark, run);
  } catch (const std::bad_alloc&) {
    // A line is held whole; one longer than the memory ends the batch here.
    result = {kReadOrWriteFailed, "nem sikerült olvasni a bemenetről: a sor nem fér el a memóriában"};
  }
  if (!result.ioError.empty()) std::fprintf(stderr, "kelbrin-solve: %s\n", result.ioError.c_str());
  return result.status;
}

}  // namespace kelbrin
