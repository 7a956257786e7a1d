// The library's side of bench/batch: the same commands as a batch input file,
// run straight on the core with no reading, splitting or writing. The file is
// read and split before the clock starts; each puzzle line starts from a fresh
// text holder with the window's defaults, as a batch line does.
//
//   kelbrin-batch-library FILE REPETITIONS   prints the median CPU ns per line

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CalcError.h"
#include "NumberText.h"
#include "Puzzles.h"
#include "TextHolder.h"

namespace kelbrin::bench {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
    parts.push_back(text.substr(0, at));
  if (!text.empty()) parts.push_back(text);
  return parts;
}

uint64_t Hex(std::string_view text) {
  uint64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return value;
}

// One line's work, its words taken apart beforehand.
struct Job {
  const Puzzle* puzzle = nullptr;
  std::vector<std::pair<std::string_view, std::string_view>> assignments;  // control, text
  std::string_view parseText;
  Extended80 formatValue;
  enum class Kind { Puzzle, Parse, Format } kind = Kind::Puzzle;
};

Job JobOf(std::string_view line) {
  const std::vector<std::string_view> words = Split(line, '\t');
  Job job;
  if (words[0] == "parse") {
    job.kind = Job::Kind::Parse;
    job.parseText = words[1];
  } else if (words[0] == "format") {
    job.kind = Job::Kind::Format;
    const auto signExponent = static_cast<uint16_t>((words[1] == "1" ? kSignBit : 0) | Hex(words[2]));
    job.formatValue = Extended80::FromBits(signExponent, Hex(words[3]));
  } else {
    for (const Puzzle& puzzle : kPuzzles)
      if (puzzle.name == words[0]) job.puzzle = &puzzle;
    for (std::string_view assignment : std::span(words).subspan(1)) {
      const size_t equals = assignment.find('=');
      job.assignments.push_back({assignment.substr(0, equals), assignment.substr(equals + 1)});
    }
  }
  return job;
}

void Run(const Job& job, char* buffer) {
  try {
    switch (job.kind) {
      case Job::Kind::Parse:
        benchmark::DoNotOptimize(ParseNumberText(job.parseText, DecimalMark()).Bits().significand);
        return;
      case Job::Kind::Format:
        benchmark::DoNotOptimize(FormatNumberText(job.formatValue, DecimalMark(), buffer));
        return;
      case Job::Kind::Puzzle: {
        TextHolder holder(job.puzzle->inputs);
        for (const auto& [control, text] : job.assignments) holder.SetText(control, text);
        job.puzzle->solve(holder, DecimalMark());
        return;
      }
    }
  } catch (const CalcError& error) {
    benchmark::DoNotOptimize(static_cast<uint64_t>(error.kind()));
  }
}

double CpuNanoseconds() {
  timespec now;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1e9 + now.tv_nsec;
}

}  // namespace
}  // namespace kelbrin::bench

int main(int argc, char** argv) {
  using namespace kelbrin::bench;
  if (argc != 3) {
    std::fprintf(stderr, "usage: kelbrin-batch-library FILE REPETITIONS\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<Job> jobs;
  for (std::string_view line : Split(text, '\n')) jobs.push_back(JobOf(line));
  std::vector<double> perLine;
  char buffer[kelbrin::kMaxNumberTextSize];
  for (int repetition = 0; repetition < std::atoi(argv[2]); ++repetition) {
    const double start = CpuNanoseconds();
    for (const Job& job : jobs) Run(job, buffer);
    perLine.push_back((CpuNanoseconds() - start) / static_cast<double>(jobs.size()));
  }
  std::nth_element(perLine.begin(), perLine.begin() + perLine.size() / 2, perLine.end());
  std::printf("%.2f\n", perLine[perLine.size() / 2]);
  return 0;
}
