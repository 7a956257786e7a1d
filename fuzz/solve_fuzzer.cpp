// The three puzzles on arbitrary input texts, an arbitrary DecimalMark and an
// arbitrary caller environment: every output written in order, or a CalcError
// with one of the four messages after a prefix of them, and the caller's
// environment untouched either way.

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <string_view>
#include <vector>

#include "CalcError.h"
#include "Expect.h"
#include "FpuState.h"
#include "MarkInput.h"
#include "NumberText.h"
#include "NumberTextGrammar.h"
#include "Puzzles.h"
#include "TextHolder.h"

namespace kelbrin::fuzz {
namespace {

bool IsIntegerText(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && text.size() <= 19 && text.find_first_not_of("0123456789") == std::string_view::npos &&
         (text == "0" || text.front() != '0');
}

// Every write a run makes, in order.
struct Recording {
  TextHolder controls;
  std::vector<std::string> written;
};

void CheckWrittenOutputs(const Puzzle& puzzle, const Recording& run, DecimalMark mark) {
  Expect(run.written.size() <= puzzle.outputs.size(), "more writes than outputs");
  for (size_t i = 0; i < run.written.size(); ++i) {
    const OutputControl& output = puzzle.outputs[i];
    Expect(run.written[i] == output.control, "an output written out of order", run.written[i]);
    const std::string whole = run.controls.Text(output.control);
    std::string_view text = whole;
    Expect(text.starts_with(output.prefix), "a label lost its prefix", text);
    text.remove_prefix(output.prefix.size());
    // "NAN" and "INF" fit the grammar but can never be a result: their faults stop the run.
    const bool roundedSolution = i + 1 == puzzle.outputs.size();
    if (roundedSolution)
      Expect(IsIntegerText(text), "a rounded solution is not an integer text", text);
    else
      Expect(FitsNumberTextGrammar(text, mark.Utf8()) && text != "INF" && text != "-INF" && text != "NAN",
             "an output is not a finite number text", text);
  }
}

bool QuotesTextOf(std::string_view message, const TextHolder& controls, std::string_view control) {
  return message == "'" + controls.Text(control) + "' is not a valid floating point value";
}

// With "E" as the mark a solution such as "9E-9" cannot be read back, so then the
// quoted text may also be a solution's.
void CheckError(const CalcError& error, const Puzzle& puzzle, const Recording& run, bool checkableMark) {
  const std::string& message = error.message();
  switch (error.kind()) {
    case CalcError::Kind::Conversion:
      for (const InputControl& input : puzzle.inputs)
        if (QuotesTextOf(message, run.controls, input.control)) return;
      if (!checkableMark)
        for (const std::string& written : run.written)
          if (QuotesTextOf(message, run.controls, written)) return;
      Fail("a conversion error that quotes no input text", message);
    case CalcError::Kind::InvalidOperation:
      Expect(message == "Invalid floating point operation", "wrong invalid-operation message", message);
      return;
    case CalcError::Kind::DivisionByZero:
      Expect(message == "Floating point division by zero", "wrong division-by-zero message", message);
      return;
    case CalcError::Kind::Overflow:
      Expect(message == "Floating point overflow", "wrong overflow message", message);
      return;
  }
  Fail("an error of no known kind", message);
}

}  // namespace
}  // namespace kelbrin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelbrin;
  using namespace kelbrin::fuzz;
  if (size < 4) return 0;
  const Puzzle& puzzle = kPuzzles[data[0] % std::size(kPuzzles)];
  const uint8_t controlByte = data[1], flagByte = data[2];
  std::string_view rest(reinterpret_cast<const char*>(data) + 3, size - 3);
  const DecimalMark mark = TakeMark(rest);
  // A refused mark makes the outputs ambiguous to check, not wrong.
  const bool checkableMark = !IsRefusedDecimalMark(mark);

  FuzzedDataProvider provider(data + (size - rest.size()), rest.size());
  Recording run;
  for (const InputControl& input : puzzle.inputs)
    run.controls.SetText(input.control, provider.ConsumeRandomLengthString());
  const TextHolder::Texts inputs = run.controls.texts();
  run.controls.OnWrite([&run](std::string_view control, std::string_view) { run.written.emplace_back(control); });

  const FpuState outer = ReadFpuState();
  LoadCallerState(controlByte, flagByte);
  const FpuState before = ReadFpuState();
  bool failed = false;
  try {
    puzzle.solve(run.controls, mark);
  } catch (const CalcError& error) {
    const FpuState after = ReadFpuState();
    LoadFpuState(outer.control, outer.flags);
    Expect(before == after, "the caller's x87 environment changed by a failed run");
    CheckError(error, puzzle, run, checkableMark);
    failed = true;
  }
  if (!failed) {
    const FpuState after = ReadFpuState();
    LoadFpuState(outer.control, outer.flags);
    Expect(before == after, "the caller's x87 environment changed by a run");
    Expect(run.written.size() == puzzle.outputs.size(), "a run ended without writing every output");
  }
  for (const auto& [control, text] : inputs) Expect(run.controls.Text(control) == text, "an input text changed");
  if (checkableMark) CheckWrittenOutputs(puzzle, run, mark);
  return 0;
}
