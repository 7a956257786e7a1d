/*
 * Runs the puzzles' solve functions on a TextHolder and checks which controls they write, in what
 * order, with what texts, and which error ends the run. The table-driven test starts from a
 * puzzle's default inputs, applies a row's changes, begins recording, solves, and then compares
 * the writes and the message. The rows thereby pin the order in which a solver reads, computes and
 * writes, since results written before a failure stay in place. Three further tests call
 * SolveCheese directly for the decimal mark, for repeated runs and for runs that follow a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "CalcError.h"
#include "DecimalMark.h"
#include "Puzzles.h"
#include "TextHolder.h"

namespace kelbrin {
namespace {

using Texts = std::map<std::string, std::string>;

// A holder with a puzzle's default inputs that records the name of each control
// written, in order.
struct RecordingHolder {
  explicit RecordingHolder(const Puzzle& puzzle) : texts(puzzle.inputs) {}
  void StartRecording() {
    // The callback captures this, so the holder must stay at the same address once recording has
    // begun. A copy or a move would leave the callback adding names to the old object.
    texts.OnWrite([this](std::string_view control, std::string_view) { written.emplace_back(control); });
  }
  TextHolder texts;
  std::vector<std::string> written;
};

// One run: the inputs changed from the defaults, what must be written, in that
// order, and the error that ends the run (empty when it succeeds).
struct RunCase {
  const char* name;
  const Puzzle* puzzle;
  Texts inputs;
  // A vector of pairs, not the Texts map, because a map would sort the controls by name and lose
  // the order of writing.
  std::vector<std::pair<std::string, std::string>> written;
  std::string error;
};

class SolveRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(SolveRunTest, WritesEachResultInOrderAndStopsAtTheFailingStep) {
  const RunCase& run = GetParam();
  RecordingHolder holder(*run.puzzle);
  for (const auto& [control, text] : run.inputs) holder.texts.SetText(control, text);
  // The copy is taken after the row's changes but before the three rounded results are filled in.
  // The last loop of the test therefore compares the inputs as the solver met them, and a puzzle's
  // own inputs must not include those three controls.
  const TextHolder::Texts inputsBefore = holder.texts.texts();
  for (const char* rounded : {"Edit9", "Edit11", "Edit16"}) holder.texts.SetText(rounded, "earlier");
  // Recording starts after all the set-up writes; otherwise they would stand at the head of the
  // list and the comparison of order would fail.
  holder.StartRecording();

  // Stays empty when solve returns normally, which is what a row with an empty error expects. An
  // exception of another type is not caught here and makes the test fail.
  std::string error;
  try {
    run.puzzle->solve(holder.texts, DecimalMark());
  } catch (const CalcError& e) {
    error = e.message();
  }
  EXPECT_EQ(error, run.error);

  std::vector<std::string> expectedOrder;
  for (const auto& [control, text] : run.written) {
    expectedOrder.push_back(control);
    EXPECT_EQ(holder.texts.Text(control), text) << control;
  }
  // Comparing whole lists catches a missing write, an extra one and a wrong order, including a
  // write made after the step that should have ended the run.
  EXPECT_EQ(holder.written, expectedOrder);
  // An edit box that the solver did not write must still hold its input. Labels are left out of
  // this check, and written boxes were compared above.
  for (const auto& [control, text] : inputsBefore) {
    if (control.starts_with("Edit") &&
        holder.written.end() == std::find(holder.written.begin(), holder.written.end(), control)) {
      EXPECT_EQ(holder.texts.Text(control), text) << control << " must keep its text";
    }
  }
}

const Puzzle& kCheese = PuzzleNamed("sajt");
const Puzzle& kReservoir = PuzzleNamed("viztarozo");
const Puzzle& kShells = PuzzleNamed("kagylok");

// These figures fit a circumference of 24, a square perimeter of 10 and a weight of 18. The radius
// is 24 / 2π = 3.8197, the circle's area 45.8366, the square's area (10 / 4)² = 6.25 and the unit
// weight 18 / 6.25 = 2.88. The solution is 45.8366 × 2.88 - 18 = 114.009, which rounds to 114.
const std::vector<std::pair<std::string, std::string>> kCheeseDefaults = {{"Label5", "Kör sugara: 3.81971863420549"},
                                                                          {"Label6", "Kör területe: 45.8366236104659"},
                                                                          {"Label7", "Négyzet területe: 6.25"},
                                                                          {"Label8", "Egységnyi sajt súlya: 2.88"},
                                                                          {"Edit4", "114.009475998142"},
                                                                          {"Edit9", "114"}};
// What is already written when the square's area comes out as zero: the run then ends at the
// division of the weight by that area.
const std::vector<std::pair<std::string, std::string>> kCheeseToSquare = {{"Label5", "Kör sugara: 3.81971863420549"},
                                                                          {"Label6", "Kör területe: 45.8366236104659"},
                                                                          {"Label7", "Négyzet területe: 0"}};

// Both labels are written before the saturation and the water use are read, so a run that fails on
// either of those still leaves them.
const std::vector<std::pair<std::string, std::string>> kReservoirPartials = {
    {"Label13", "Háromszög területe: 0.520416499866533"}, {"Label14", "Medence térfogata: 0.520416499866533"}};

// Edit15 takes the solution as displayed and Edit16 the same solution rounded to an integer.
std::vector<std::pair<std::string, std::string>> Shells(const std::string& solution, const std::string& rounded) {
  return {{"Edit15", solution}, {"Edit16", rounded}};
}

// A circumference of 1e4932 still gives a radius, but squaring 1.59e4931 passes the largest finite
// value, about 1.19e4932. A perimeter of 1e-2500 is not zero itself, yet the square of its
// quarter, 6.25e-5002, underflows to zero and the division then fails. Zero weight over zero area
// is 0 / 0, an invalid operation rather than a division by zero. In the last row Edit4 is written
// first, and only the rounding of 2.29e19 fails, being above INT64_MAX.
INSTANTIATE_TEST_SUITE_P(
    Cheese, SolveRunTest,
    ::testing::Values(
        RunCase{"Defaults", &kCheese, {}, kCheeseDefaults, ""},
        RunCase{"BadCircumference", &kCheese, {{"Edit3", "abc"}}, {}, "'abc' is not a valid floating point value"},
        RunCase{"CircleAreaOverflows",
                &kCheese,
                {{"Edit3", "1e4932"}},
                {{"Label5", "Kör sugara: 1.59154943091895E4931"}},
                "Floating point overflow"},
        RunCase{"BadPerimeter",
                &kCheese,
                {{"Edit2", " 10"}, {"Edit3", "24x"}},
                {},
                "'24x' is not a valid floating point value"},
        RunCase{"ZeroSquare", &kCheese, {{"Edit2", "0"}}, kCheeseToSquare, "Floating point division by zero"},
        RunCase{"ZeroSquareAndWeight",
                &kCheese,
                {{"Edit2", "0"}, {"Edit1", "0"}},
                kCheeseToSquare,
                "Invalid floating point operation"},
        RunCase{"SquareUnderflowsToZero",
                &kCheese,
                {{"Edit2", "1e-2500"}},
                kCheeseToSquare,
                "Floating point division by zero"},
        RunCase{"SquareAreaOverflows",
                &kCheese,
                {{"Edit2", "1e2500"}},
                {{"Label5", "Kör sugara: 3.81971863420549"}, {"Label6", "Kör területe: 45.8366236104659"}},
                "Floating point overflow"},
        RunCase{"BadWeight",
                &kCheese,
                {{"Edit1", ""}},
                {{"Label5", "Kör sugara: 3.81971863420549"},
                 {"Label6", "Kör területe: 45.8366236104659"},
                 {"Label7", "Négyzet területe: 6.25"}},
                "'' is not a valid floating point value"},
        RunCase{"SolutionTooLargeToRound",
                &kCheese,
                {{"Edit3", "1e10"}},
                {{"Label5", "Kör sugara: 1591549430.91895"},
                 {"Label6", "Kör területe: 7.95774715459477E18"},
                 {"Label7", "Négyzet területe: 6.25"},
                 {"Label8", "Egységnyi sajt súlya: 2.88"},
                 {"Edit4", "2.29183118052329E19"}},
                "Invalid floating point operation"}),
    [](const auto& info) { return std::string(info.param.name); });

// Sides 1, 1 and 5 have a half perimeter of 3.5, so Heron's product is 3.5 × 2.5 × 2.5 × -1.5, and
// the root of a negative number is an invalid operation. Three sides of 1e2000 give a product near
// 1.9e7999, which overflows before any label is written. With a saturation of 100 as well as no
// water use the quotient is 0 / 0, hence the different message. When two boxes hold bad text, the
// message quotes the one read first.
INSTANTIATE_TEST_SUITE_P(
    Reservoir, SolveRunTest,
    ::testing::Values(
        RunCase{"Defaults",
                &kReservoir,
                {},
                {kReservoirPartials[0], kReservoirPartials[1], {"Edit12", "52.0416499866533"}, {"Edit11", "52"}},
                ""},
        RunCase{"FirstBadLengthIsQuoted",
                &kReservoir,
                {{"Edit6", "2,5"}, {"Edit8", "x"}},
                {},
                "'2,5' is not a valid floating point value"},
        RunCase{"NoTriangle",
                &kReservoir,
                {{"Edit5", "1"}, {"Edit6", "1"}, {"Edit7", "5"}},
                {},
                "Invalid floating point operation"},
        RunCase{"NoWaterUse", &kReservoir, {{"Edit10", "0"}}, kReservoirPartials, "Floating point division by zero"},
        RunCase{"NoWaterUseAndSaturated",
                &kReservoir,
                {{"Edit10", "0"}, {"Edit13", "100"}},
                kReservoirPartials,
                "Invalid floating point operation"},
        RunCase{"BadSaturationBeforeWaterUse",
                &kReservoir,
                {{"Edit13", "%"}, {"Edit10", "?"}},
                kReservoirPartials,
                "'%' is not a valid floating point value"},
        RunCase{"HeronProductOverflows",
                &kReservoir,
                {{"Edit5", "1e2000"}, {"Edit6", "1e2000"}, {"Edit7", "1e2000"}},
                {},
                "Floating point overflow"}),
    [](const auto& info) { return std::string(info.param.name); });

// The solution n satisfies n(n + 1) / 2 = Edit14, so n = (√(1 + 8 × Edit14) - 1) / 2. For 55 that
// is (21 - 1) / 2 = 10. At -0.125 the root is exactly zero and n is -0.5, a tie that rounds to 0;
// at -1 the root would be of -7. For 1e4932 the multiplication by 8 already overflows, while 1e40
// gives a solution that can be displayed but not rounded to 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Shells, SolveRunTest,
    ::testing::Values(
        RunCase{"EmptyDefault", &kShells, {}, {}, "'' is not a valid floating point value"},
        RunCase{"Ten", &kShells, {{"Edit14", "10"}}, Shells("4", "4"), ""},
        RunCase{"FiftyFive", &kShells, {{"Edit14", "55"}}, Shells("10", "10"), ""},
        RunCase{"FiveThousandFifty", &kShells, {{"Edit14", "5050"}}, Shells("100", "100"), ""},
        RunCase{"Hundred", &kShells, {{"Edit14", "100"}}, Shells("13.6509716980849", "14"), ""},
        RunCase{"Zero", &kShells, {{"Edit14", "0"}}, Shells("0", "0"), ""},
        // The unformatted solution, about 3.4999999999999999998, would round to 3;
        // the rounding takes the displayed text.
        RunCase{"RoundsTheDisplayedText", &kShells, {{"Edit14", "7.874999999999999999"}}, Shells("3.5", "4"), ""},
        RunCase{"Negative", &kShells, {{"Edit14", "-1"}}, {}, "Invalid floating point operation"},
        RunCase{"JustAboveTheRoot", &kShells, {{"Edit14", "-0.125"}}, Shells("-0.5", "0"), ""},
        RunCase{"Overflow", &kShells, {{"Edit14", "1e4932"}}, {}, "Floating point overflow"},
        RunCase{"TooLargeToRound",
                &kShells,
                {{"Edit14", "1e40"}},
                {{"Edit15", "1.4142135623731E20"}},
                "Invalid floating point operation"}),
    [](const auto& info) { return std::string(info.param.name); });

// The mark governs reading as well as writing: 18,0 must be read as 18 for the unit weight to come
// out as 2,88. The rounded result has no fraction and so no mark.
TEST(SolveTest, CommaDecimalMarkShowsTheSameDigits) {
  TextHolder holder(kCheeseInputs);
  holder.SetText("Edit1", "18,0");
  SolveCheese(holder, *DecimalMark::FromUtf8(","));
  EXPECT_EQ(holder.Text("Label5"), "Kör sugara: 3,81971863420549");
  EXPECT_EQ(holder.Text("Label6"), "Kör területe: 45,8366236104659");
  EXPECT_EQ(holder.Text("Label7"), "Négyzet területe: 6,25");
  EXPECT_EQ(holder.Text("Label8"), "Egységnyi sajt súlya: 2,88");
  EXPECT_EQ(holder.Text("Edit4"), "114,009475998142");
  EXPECT_EQ(holder.Text("Edit9"), "114");
}

TEST(SolveTest, RepeatedRunsWriteTheSameTexts) {
  TextHolder holder(kCheeseInputs);
  SolveCheese(holder, DecimalMark());
  const TextHolder::Texts first = holder.texts();
  // The second run starts from the texts the first one left, so its labels already hold a prefix
  // and a number. A solver that appended to the current label would make them longer.
  SolveCheese(holder, DecimalMark());
  EXPECT_EQ(holder.texts(), first) << "label prefixes must not accumulate";
}

TEST(SolveTest, AfterEveryKindOfFaultTheNextRunComputesAsAFirstRun) {
  TextHolder reference(kCheeseInputs);
  SolveCheese(reference, DecimalMark());
  // The three texts fail in different ways: a division by zero, an overflow and a text that is not
  // a number.
  for (const char* badSquare : {"0", "1e2500", "x"}) {
    TextHolder failing(kCheeseInputs);
    failing.SetText("Edit2", badSquare);
    EXPECT_THROW(SolveCheese(failing, DecimalMark()), CalcError);
    // A new holder shares no texts with the failed one, so a difference from the reference could
    // only come from state kept outside the holders, such as floating point flags left set by the
    // fault.
    TextHolder again(kCheeseInputs);
    SolveCheese(again, DecimalMark());
    EXPECT_EQ(again.texts(), reference.texts()) << "after " << badSquare;
  }
}

}  // namespace
}  // namespace kelbrin
