#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "CalcError.h"
#include "DecimalMark.h"
#include "Solvers.h"
#include "TestHolder.h"

namespace kelbrin {
namespace {

using testing::TestHolder;
using Texts = std::map<std::string, std::string>;

enum class Puzzle { Cheese, Reservoir, Shells };

void Solve(Puzzle puzzle, TestHolder& holder) {
  switch (puzzle) {
    case Puzzle::Cheese:
      return SolveCheese(holder);
    case Puzzle::Reservoir:
      return SolveReservoir(holder);
    case Puzzle::Shells:
      return SolveShells(holder);
  }
}

TestHolder WithDefaults(Puzzle puzzle) {
  switch (puzzle) {
    case Puzzle::Cheese:
      return TestHolder(kCheeseInputs);
    case Puzzle::Reservoir:
      return TestHolder(kReservoirInputs);
    case Puzzle::Shells:
      break;
  }
  return TestHolder(kShellsInputs);
}

// One run: the inputs changed from the defaults, what must be written, in that
// order, and the error that ends the run (empty when it succeeds).
struct RunCase {
  const char* name;
  Puzzle puzzle;
  Texts inputs;
  std::vector<std::pair<std::string, std::string>> written;
  std::string error;
};

class SolveRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(SolveRunTest, WritesEachResultInOrderAndStopsAtTheFailingStep) {
  const RunCase& run = GetParam();
  TestHolder holder = WithDefaults(run.puzzle);
  for (const auto& [control, text] : run.inputs) holder.texts[control] = text;
  const Texts inputsBefore = holder.texts;
  holder.texts["Edit9"] = holder.texts["Edit11"] = holder.texts["Edit16"] = "earlier";

  std::string error;
  try {
    Solve(run.puzzle, holder);
  } catch (const CalcError& e) {
    error = e.message();
  }
  EXPECT_EQ(error, run.error);

  std::vector<std::string> expectedOrder;
  for (const auto& [control, text] : run.written) {
    expectedOrder.push_back(control);
    EXPECT_EQ(holder.texts[control], text) << control;
  }
  EXPECT_EQ(holder.written, expectedOrder);
  for (const auto& [control, text] : inputsBefore) {
    if (control.starts_with("Edit") && holder.written.end() == std::find(holder.written.begin(), holder.written.end(), control)) {
      EXPECT_EQ(holder.Text(control), text) << control << " must keep its text";
    }
  }
}

const std::vector<std::pair<std::string, std::string>> kCheeseDefaults = {
    {"Label5", "Kör sugara: 3.81971863420549"},    {"Label6", "Kör területe: 45.8366236104659"},
    {"Label7", "Négyzet területe: 6.25"},          {"Label8", "Egységnyi sajt súlya: 2.88"},
    {"Edit4", "114.009475998142"},                 {"Edit9", "114"}};
const std::vector<std::pair<std::string, std::string>> kCheeseToSquare = {
    {"Label5", "Kör sugara: 3.81971863420549"}, {"Label6", "Kör területe: 45.8366236104659"},
    {"Label7", "Négyzet területe: 0"}};

const std::vector<std::pair<std::string, std::string>> kReservoirPartials = {
    {"Label13", "Háromszög területe: 0.520416499866533"}, {"Label14", "Medence térfogata: 0.520416499866533"}};

std::vector<std::pair<std::string, std::string>> Shells(const std::string& solution, const std::string& rounded) {
  return {{"Edit15", solution}, {"Edit16", rounded}};
}

INSTANTIATE_TEST_SUITE_P(
    Cheese, SolveRunTest,
    ::testing::Values(
        RunCase{"Defaults", Puzzle::Cheese, {}, kCheeseDefaults, ""},
        RunCase{"BadCircumference", Puzzle::Cheese, {{"Edit3", "abc"}}, {}, "'abc' is not a valid floating point value"},
        RunCase{"CircleAreaOverflows", Puzzle::Cheese, {{"Edit3", "1e4932"}},
                {{"Label5", "Kör sugara: 1.59154943091895E4931"}}, "Floating point overflow"},
        RunCase{"BadPerimeter", Puzzle::Cheese, {{"Edit2", " 10"}, {"Edit3", "24x"}}, {},
                "'24x' is not a valid floating point value"},
        RunCase{"ZeroSquare", Puzzle::Cheese, {{"Edit2", "0"}}, kCheeseToSquare, "Floating point division by zero"},
        RunCase{"ZeroSquareAndWeight", Puzzle::Cheese, {{"Edit2", "0"}, {"Edit1", "0"}}, kCheeseToSquare,
                "Invalid floating point operation"},
        RunCase{"SquareUnderflowsToZero", Puzzle::Cheese, {{"Edit2", "1e-2500"}}, kCheeseToSquare,
                "Floating point division by zero"},
        RunCase{"SquareAreaOverflows", Puzzle::Cheese, {{"Edit2", "1e2500"}},
                {{"Label5", "Kör sugara: 3.81971863420549"}, {"Label6", "Kör területe: 45.8366236104659"}},
                "Floating point overflow"},
        RunCase{"BadWeight", Puzzle::Cheese, {{"Edit1", ""}},
                {{"Label5", "Kör sugara: 3.81971863420549"},
                 {"Label6", "Kör területe: 45.8366236104659"},
                 {"Label7", "Négyzet területe: 6.25"}},
                "'' is not a valid floating point value"},
        RunCase{"SolutionTooLargeToRound", Puzzle::Cheese, {{"Edit3", "1e10"}},
                {{"Label5", "Kör sugara: 1591549430.91895"},
                 {"Label6", "Kör területe: 7.95774715459477E18"},
                 {"Label7", "Négyzet területe: 6.25"},
                 {"Label8", "Egységnyi sajt súlya: 2.88"},
                 {"Edit4", "2.29183118052329E19"}},
                "Invalid floating point operation"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Reservoir, SolveRunTest,
    ::testing::Values(
        RunCase{"Defaults",
                Puzzle::Reservoir,
                {},
                {kReservoirPartials[0], kReservoirPartials[1], {"Edit12", "52.0416499866533"}, {"Edit11", "52"}},
                ""},
        RunCase{"FirstBadLengthIsQuoted", Puzzle::Reservoir, {{"Edit6", "2,5"}, {"Edit8", "x"}}, {},
                "'2,5' is not a valid floating point value"},
        RunCase{"NoTriangle", Puzzle::Reservoir, {{"Edit5", "1"}, {"Edit6", "1"}, {"Edit7", "5"}}, {},
                "Invalid floating point operation"},
        RunCase{"NoWaterUse", Puzzle::Reservoir, {{"Edit10", "0"}}, kReservoirPartials,
                "Floating point division by zero"},
        RunCase{"NoWaterUseAndSaturated", Puzzle::Reservoir, {{"Edit10", "0"}, {"Edit13", "100"}},
                kReservoirPartials, "Invalid floating point operation"},
        RunCase{"BadSaturationBeforeWaterUse", Puzzle::Reservoir, {{"Edit13", "%"}, {"Edit10", "?"}},
                kReservoirPartials, "'%' is not a valid floating point value"},
        RunCase{"HeronProductOverflows", Puzzle::Reservoir, {{"Edit5", "1e2000"}, {"Edit6", "1e2000"}, {"Edit7", "1e2000"}},
                {}, "Floating point overflow"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Shells, SolveRunTest,
    ::testing::Values(
        RunCase{"EmptyDefault", Puzzle::Shells, {}, {}, "'' is not a valid floating point value"},
        RunCase{"Ten", Puzzle::Shells, {{"Edit14", "10"}}, Shells("4", "4"), ""},
        RunCase{"FiftyFive", Puzzle::Shells, {{"Edit14", "55"}}, Shells("10", "10"), ""},
        RunCase{"FiveThousandFifty", Puzzle::Shells, {{"Edit14", "5050"}}, Shells("100", "100"), ""},
        RunCase{"Hundred", Puzzle::Shells, {{"Edit14", "100"}}, Shells("13.6509716980849", "14"), ""},
        RunCase{"Zero", Puzzle::Shells, {{"Edit14", "0"}}, Shells("0", "0"), ""},
        // The unformatted solution, about 3.4999999999999999998, would round to 3;
        // the rounding takes the displayed text.
        RunCase{"RoundsTheDisplayedText", Puzzle::Shells, {{"Edit14", "7.874999999999999999"}}, Shells("3.5", "4"), ""},
        RunCase{"Negative", Puzzle::Shells, {{"Edit14", "-1"}}, {}, "Invalid floating point operation"},
        RunCase{"JustAboveTheRoot", Puzzle::Shells, {{"Edit14", "-0.125"}}, Shells("-0.5", "0"), ""},
        RunCase{"Overflow", Puzzle::Shells, {{"Edit14", "1e4932"}}, {}, "Floating point overflow"},
        RunCase{"TooLargeToRound", Puzzle::Shells, {{"Edit14", "1e40"}}, {{"Edit15", "1.4142135623731E20"}},
                "Invalid floating point operation"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolveTest, CommaDecimalMarkShowsTheSameDigits) {
  const DecimalMark saved = CurrentDecimalMark();
  SetDecimalMark(*DecimalMark::FromUtf8(","));
  TestHolder holder(kCheeseInputs);
  holder.texts["Edit1"] = "18,0";
  SolveCheese(holder);
  SetDecimalMark(saved);
  EXPECT_EQ(holder.texts["Label5"], "Kör sugara: 3,81971863420549");
  EXPECT_EQ(holder.texts["Label6"], "Kör területe: 45,8366236104659");
  EXPECT_EQ(holder.texts["Label7"], "Négyzet területe: 6,25");
  EXPECT_EQ(holder.texts["Label8"], "Egységnyi sajt súlya: 2,88");
  EXPECT_EQ(holder.texts["Edit4"], "114,009475998142");
  EXPECT_EQ(holder.texts["Edit9"], "114");
}

TEST(SolveTest, RepeatedRunsWriteTheSameTexts) {
  TestHolder holder(kCheeseInputs);
  SolveCheese(holder);
  const Texts first = holder.texts;
  SolveCheese(holder);
  EXPECT_EQ(holder.texts, first) << "label prefixes must not accumulate";
}

TEST(SolveTest, AfterEveryKindOfFaultTheNextRunComputesAsAFirstRun) {
  TestHolder reference(kCheeseInputs);
  SolveCheese(reference);
  for (const char* badSquare : {"0", "1e2500", "x"}) {
    TestHolder failing(kCheeseInputs);
    failing.texts["Edit2"] = badSquare;
    EXPECT_THROW(SolveCheese(failing), CalcError);
    TestHolder again(kCheeseInputs);
    SolveCheese(again);
    EXPECT_EQ(again.texts, reference.texts) << "after " << badSquare;
  }
}

}  // namespace
}  // namespace kelbrin
