// The three puzzles on arbitrary input texts, an arbitrary DecimalMark and an
// arbitrary caller environment: every output written in order, or a CalcError
// with one of the four messages after a prefix of them, and the caller's
// environment untouched either way.

#include <fuzzer/FuzzedDataProvider.h>

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CalcError.h"
#include "Expect.h"
#include "FpuState.h"
#include "MarkInput.h"
#include "NumberText.h"
#include "NumberTextGrammar.h"
#include "Solvers.h"

namespace kelbrin::fuzz {
namespace {

struct Output {
  std::string_view control;
  std::string_view prefix;  // empty for an edit box
  bool integer;             // the rounded solution
};

struct Puzzle {
  void (*solve)(ControlTexts&);
  std::span<const InputText> inputs;
  std::span<const Output> outputs;  // in the order they are written
};

constexpr Output kCheeseOutputs[] = {{"Label5", "Kör sugara: ", false},
                                     {"Label6", "Kör területe: ", false},
                                     {"Label7", "Négyzet területe: ", false},
                                     {"Label8", "Egységnyi sajt súlya: ", false},
                                     {"Edit4", "", false},
                                     {"Edit9", "", true}};
constexpr Output kReservoirOutputs[] = {{"Label13", "Háromszög területe: ", false},
                                        {"Label14", "Medence térfogata: ", false},
                                        {"Edit12", "", false},
                                        {"Edit11", "", true}};
constexpr Output kShellsOutputs[] = {{"Edit15", "", false}, {"Edit16", "", true}};

constexpr Puzzle kPuzzles[] = {{SolveCheese, kCheeseInputs, kCheeseOutputs},
                               {SolveReservoir, kReservoirInputs, kReservoirOutputs},
                               {SolveShells, kShellsInputs, kShellsOutputs}};

class RecordingControls : public ControlTexts {
 public:
  std::string Text(std::string_view control) const override {
    const auto found = texts.find(control);
    return found == texts.end() ? std::string() : found->second;
  }
  void SetText(std::string_view control, std::string_view text) override {
    texts.insert_or_assign(std::string(control), std::string(text));
    written.emplace_back(control);
  }

  std::map<std::string, std::string, std::less<>> texts;
  std::vector<std::string> written;
};

bool IsIntegerText(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && text.size() <= 19 && text.find_first_not_of("0123456789") == std::string_view::npos &&
         (text == "0" || text.front() != '0');
}

void CheckWrittenOutputs(const Puzzle& puzzle, const RecordingControls& controls, DecimalMark mark) {
  Expect(controls.written.size() <= puzzle.outputs.size(), "more writes than outputs");
  for (size_t i = 0; i < controls.written.size(); ++i) {
    const Output& output = puzzle.outputs[i];
    Expect(controls.written[i] == output.control, "an output written out of order", controls.written[i]);
    const std::string whole = controls.Text(output.control);
    std::string_view text = whole;
    Expect(text.starts_with(output.prefix), "a label lost its prefix", text);
    text.remove_prefix(output.prefix.size());
    // "NAN" and "INF" fit the grammar but can never be a result: their faults stop the run.
    if (output.integer)
      Expect(IsIntegerText(text), "a rounded solution is not an integer text", text);
    else
      Expect(FitsNumberTextGrammar(text, mark.Utf8()) && text != "INF" && text != "-INF" && text != "NAN",
             "an output is not a finite number text", text);
  }
}

bool QuotesTextOf(std::string_view message, const RecordingControls& controls, std::string_view control) {
  return message == "'" + controls.Text(control) + "' is not a valid floating point value";
}

// With "E" as the mark a solution such as "9E-9" cannot be read back, so then the
// quoted text may also be a solution's.
void CheckError(const CalcError& error, const Puzzle& puzzle, const RecordingControls& controls, bool checkableMark) {
  const std::string& message = error.message();
  switch (error.kind()) {
    case CalcError::Kind::Conversion:
      for (const InputText& input : puzzle.inputs)
        if (QuotesTextOf(message, controls, input.control)) return;
      if (!checkableMark)
        for (const std::string& written : controls.written)
          if (QuotesTextOf(message, controls, written)) return;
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
  const Puzzle& puzzle = kPuzzles[data[0] % 3];
  const uint8_t controlByte = data[1], flagByte = data[2];
  std::string_view rest(reinterpret_cast<const char*>(data) + 3, size - 3);
  const DecimalMark mark = TakeMark(rest);
  // A digit, "E" or "-" as the mark makes the outputs ambiguous to check, not wrong.
  const char markLead = mark.Utf8().front();
  const bool checkableMark = !(markLead >= '0' && markLead <= '9') && markLead != 'E' && markLead != '-';

  FuzzedDataProvider provider(data + (size - rest.size()), rest.size());
  RecordingControls controls;
  for (const InputText& input : puzzle.inputs) controls.texts[std::string(input.control)] = provider.ConsumeRandomLengthString();
  const auto inputs = controls.texts;

  SetDecimalMark(mark);
  const FpuState outer = ReadFpuState();
  LoadCallerState(controlByte, flagByte);
  const FpuState before = ReadFpuState();
  bool failed = false;
  try {
    puzzle.solve(controls);
  } catch (const CalcError& error) {
    const FpuState after = ReadFpuState();
    LoadFpuState(outer.control, outer.flags);
    Expect(before == after, "the caller's x87 environment changed by a failed run");
    CheckError(error, puzzle, controls, checkableMark);
    failed = true;
  }
  if (!failed) {
    const FpuState after = ReadFpuState();
    LoadFpuState(outer.control, outer.flags);
    Expect(before == after, "the caller's x87 environment changed by a run");
    Expect(controls.written.size() == puzzle.outputs.size(), "a run ended without writing every output");
  }
  for (const InputText& input : puzzle.inputs)
    Expect(controls.texts.at(std::string(input.control)) == inputs.at(std::string(input.control)), "an input text changed");
  if (checkableMark) CheckWrittenOutputs(puzzle, controls, mark);
  return 0;
}
