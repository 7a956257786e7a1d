// Our side of every case: the four conversions and the three solve operations,
// on whatever Extended80 backend this tree was configured with. Case names are
// "group/case/impl" so that bench/run can line them up with the peers' rows.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "CalcError.h"
#include "Corpus.h"
#include "NumberText.h"
#include "Puzzles.h"
#include "Registration.h"
#include "TextHolder.h"

namespace kelbrin::bench {
namespace {

constexpr const char* kImplementation = "ours";

// Registering only stores the lambda, which runs after this loop has ended, so it captures its own
// copy of the text rather than the loop's reference.
void RegisterParse() {
  for (const ParseCase& c : ParseCorpus()) {
    benchmark::RegisterBenchmark(("parse/" + c.name + "/" + kImplementation).c_str(),
                                 [text = c.text](benchmark::State& state) {
                                   for (auto _ : state) {
                                     std::string_view input = text;
                                     // Makes the compiler treat the input as unknown, or it could
                                     // work out the conversion once and leave the loop empty.
                                     benchmark::DoNotOptimize(input);
                                     benchmark::DoNotOptimize(TryParseNumberText(input, DecimalMark()));
                                   }
                                 });
  }
}

void RegisterFormat() {
  for (const ValueCase& c : FormatValues()) {
    benchmark::RegisterBenchmark(("format/" + c.name + "/" + kImplementation).c_str(),
                                 [value = c.value](benchmark::State& state) {
                                   // One buffer serves every iteration and is declared outside the
                                   // timed loop.
                                   char buffer[kMaxNumberTextSize];
                                   for (auto _ : state) {
                                     Extended80 input = value;
                                     benchmark::DoNotOptimize(input);
                                     benchmark::DoNotOptimize(FormatNumberText(input, DecimalMark(), buffer));
                                     // Counts the buffer as read by someone else, so the
                                     // characters written to it cannot be dropped as dead stores.
                                     benchmark::ClobberMemory();
                                   }
                                 });
  }
}

void RegisterRound() {
  for (const ValueCase& c : RoundValues()) {
    benchmark::RegisterBenchmark(("round/" + c.name + "/" + kImplementation).c_str(),
                                 [value = c.value](benchmark::State& state) {
                                   for (auto _ : state) {
                                     Extended80 input = value;
                                     benchmark::DoNotOptimize(input);
                                     // Times rounding and the writing of the rounded integer as
                                     // text together, not the rounding alone.
                                     benchmark::DoNotOptimize(FormatIntegerText(RoundNumber(input)));
                                   }
                                 });
  }
}

// The puzzle is held by reference, so it must outlive the benchmark runs.
struct SolveCase {
  const char* name;
  const Puzzle& puzzle;
  InputControl changed;  // replaces one default text; an empty control name keeps them all
};

// The failing cases raise their CalcError part-way, as a click would.
const SolveCase kSolveCases[] = {
    {"cheese, defaults", PuzzleNamed("sajt"), {}},
    {"cheese, Edit2 0 (division by zero)", PuzzleNamed("sajt"), {"Edit2", "0"}},
    {"reservoir, defaults", PuzzleNamed("viztarozo"), {}},
    {"reservoir, Edit7 15 (invalid operation)", PuzzleNamed("viztarozo"), {"Edit7", "15"}},
    {"shells, Edit14 100", PuzzleNamed("kagylok"), {"Edit14", "100"}},
    {"shells, defaults (empty, conversion error)", PuzzleNamed("kagylok"), {}},
};

void RegisterSolve() {
  for (const SolveCase& c : kSolveCases) {
    // Capturing by reference works here because kSolveCases has static storage and outlives the
    // runs.
    benchmark::RegisterBenchmark((std::string("solve/") + c.name + "/" + kImplementation).c_str(),
                                 [&c](benchmark::State& state) {
                                   // Set up once, outside the timing. What a solve writes to the
                                   // holder is still there in the next iteration.
                                   TextHolder holder(c.puzzle.inputs);
                                   // defaultText carries the replacement: {"Edit2", "0"} puts "0"
                                   // in Edit2 before the first solve.
                                   if (!c.changed.control.empty())
                                     holder.SetText(c.changed.control, c.changed.defaultText);
                                   for (auto _ : state) {
                                     // Inside the loop, so that a failing case goes on to its next
                                     // iteration and each one pays for its throw and catch.
                                     try {
                                       c.puzzle.solve(holder, DecimalMark());
                                     } catch (const CalcError& error) {
                                       benchmark::DoNotOptimize(error.kind());
                                     }
                                   }
                                 });
  }
}

}  // namespace

// Only registers the cases, so it has to be called before the benchmark library is told to run
// them.
void RegisterOurCases() {
  RegisterParse();
  RegisterFormat();
  RegisterRound();
  RegisterSolve();
}

}  // namespace kelbrin::bench
