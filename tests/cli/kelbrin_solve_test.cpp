// kelbrin-solve run as a script would run it: arguments in, lines, stderr text
// and exit status out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExitStatus.h"
#include "RunProgram.h"

namespace kelbrin {
namespace {

using testing::ProgramResult;
using testing::RunProgram;

// Runs kelbrin-solve once per case and compares its exit status and its two output streams with
// the expected ones. The same case type serves the puzzles and the conversions. Bad usage, help,
// version, a full disk and the choice of decimal mark have their own tests, since each of them
// checks only part of the text or shares one outcome among its cases. The puzzle lines and usage
// texts are compared as UTF-8 bytes, so a change of wording in the program has to be made here
// too.
struct CliCase {
  const char* name;
  std::vector<std::string> args;
  int exitStatus;
  // For a failed step this holds the lines printed before it, which the program does not take
  // back.
  std::string out;
  std::string err;
  // The C locale gives the decimal point that nearly all expected texts use. Only the case about
  // the locale's own mark replaces it.
  std::vector<std::string> environment = {"LC_ALL=C"};
};

class KelbrinSolveTest : public ::testing::TestWithParam<CliCase> {};

TEST_P(KelbrinSolveTest, PrintsTheExpectedLinesAndExitStatus) {
  const CliCase& c = GetParam();
  const ProgramResult result = RunProgram(KELBRIN_SOLVE, c.args, c.environment);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.err, c.err);
  EXPECT_EQ(result.exitStatus, c.exitStatus);
}

// Each line is a control's name, a tab and its text, in the order the steps produce them. The
// numbers hang together: (45.8366236104659 - 6.25) * 2.88 gives the 114.009475998142 of Edit4, and
// Edit9 is that value rounded to a whole number.
const std::string kCheeseDefaults =
    "Label5\tKör sugara: 3.81971863420549\n"
    "Label6\tKör területe: 45.8366236104659\n"
    "Label7\tNégyzet területe: 6.25\n"
    "Label8\tEgységnyi sajt súlya: 2.88\n"
    "Edit4\t114.009475998142\n"
    "Edit9\t114\n";

// kagylok has an empty default, so it fails without an input. Spaces around a number are skipped,
// but a tab is not and comes back in the quoted text. With Edit3=1e10, Edit4 becomes 2.29E19,
// which is beyond the 64-bit integer range, so the rounding that should fill Edit9 fails after
// five lines are out. LocaleDecimalMark needs the hu_HU.UTF-8 locale on the machine that runs the
// tests.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, KelbrinSolveTest,
    ::testing::Values(
        CliCase{"CheeseDefaults", {"sajt"}, kSolved, kCheeseDefaults, ""},
        CliCase{"ReservoirDefaults",
                {"viztarozo"},
                kSolved,
                "Label13\tHáromszög területe: 0.520416499866533\nLabel14\tMedence térfogata: 0.520416499866533\n"
                "Edit12\t52.0416499866533\nEdit11\t52\n",
                ""},
        CliCase{"ShellsEmptyDefault", {"kagylok"}, kStepFailed, "", "'' is not a valid floating point value.\n"},
        CliCase{"ShellsInput", {"kagylok", "Edit14=100"}, kSolved, "Edit15\t13.6509716980849\nEdit16\t14\n", ""},
        CliCase{"InputTakenVerbatimWithSpaces", {"kagylok", "Edit14=  10 "}, kSolved, "Edit15\t4\nEdit16\t4\n", ""},
        CliCase{"InputWithTabIsQuoted",
                {"kagylok", "Edit14=\t10"},
                kStepFailed,
                "",
                "'\t10' is not a valid floating point value.\n"},
        CliCase{"FailurePartWayKeepsEarlierLines",
                {"sajt", "Edit3=1e10"},
                kStepFailed,
                "Label5\tKör sugara: 1591549430.91895\nLabel6\tKör területe: 7.95774715459477E18\n"
                "Label7\tNégyzet területe: 6.25\nLabel8\tEgységnyi sajt súlya: 2.88\nEdit4\t2.29183118052329E19\n",
                "Invalid floating point operation.\n"},
        CliCase{"DivisionByZero",
                {"viztarozo", "Edit10=0"},
                kStepFailed,
                "Label13\tHáromszög területe: 0.520416499866533\nLabel14\tMedence térfogata: 0.520416499866533\n",
                "Floating point division by zero.\n"},
        CliCase{"GivenDecimalMark",
                {"--decimal-mark=,", "kagylok", "Edit14=100,0"},
                kSolved,
                "Edit15\t13,6509716980849\nEdit16\t14\n",
                ""},
        CliCase{"LocaleDecimalMark",
                {"kagylok", "Edit14=100"},
                kSolved,
                "Edit15\t13,6509716980849\nEdit16\t14\n",
                "",
                {"LC_ALL=hu_HU.UTF-8"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The bits are sign, exponent and mantissa, compared exactly, so a different rounding of the last
// bit fails the test. In 405F the exponent is 60 hex, or 96, above 3FFF, and the mantissa is about
// 1.558, which gives 1.2345...E29. 3ffe is one below 3FFF and gives 0.5. "-." has no digits and
// reads as zero, but keeps its sign. A tie goes to the even neighbour, so 2.5 gives 2.
// 9.22337203685477e18 still fits below 2 to the 63rd, while 1e19 does not.
INSTANTIATE_TEST_SUITE_P(
    Conversions, KelbrinSolveTest,
    ::testing::Values(
        CliCase{"ParseRoundsAboveNearest", {"parse", "3.90765682808141E-26"}, kSolved, "0 3FAA C17F6F6BA0F16CF9\n", ""},
        CliCase{"ParseRoundsBelowNearest",
                {"parse", "123456789012345678901234567890"},
                kSolved,
                "0 405F C77487FB61B9F076\n",
                ""},
        CliCase{"ParseNegativeZero", {"parse", "-."}, kSolved, "1 0000 0000000000000000\n", ""},
        CliCase{"ParseRejects", {"parse", "1,5"}, kStepFailed, "", "'1,5' is not a valid floating point value.\n"},
        CliCase{"ParseWithCommaMark", {"--decimal-mark=,", "parse", "1,5"}, kSolved, "0 3FFF C000000000000000\n", ""},
        CliCase{"FormatLargest", {"format", "0", "7FFE", "FFFFFFFFFFFFFFFF"}, kSolved, "1.18973149535723E4932\n", ""},
        CliCase{"FormatNegativeInfinity", {"format", "1", "7FFF", "8000000000000000"}, kSolved, "-INF\n", ""},
        CliCase{"FormatLowerCaseHex", {"format", "0", "3ffe", "8000000000000000"}, kSolved, "0.5\n", ""},
        CliCase{"RoundTieToEven", {"round", "2.5"}, kSolved, "2\n", ""},
        CliCase{"RoundLargestShown", {"round", "9.22337203685477e18"}, kSolved, "9223372036854770000\n", ""},
        CliCase{"RoundOutOfRange", {"round", "1e19"}, kStepFailed, "", "Invalid floating point operation.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the arguments vary, since all the cases share the status and the usage text.
class KelbrinSolveUsageTest : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(KelbrinSolveUsageTest, ExplainsUsageWithStatusTwo) {
  const ProgramResult result = RunProgram(KELBRIN_SOLVE, GetParam(), {"LC_ALL=C"});
  EXPECT_EQ(result.exitStatus, kBadUsage);
  EXPECT_EQ(result.out, "");
  // The batch comparison cuts off this same prefix to get the reason, so the two tests have to
  // change together.
  EXPECT_TRUE(result.err.starts_with("kelbrin-solve: ")) << result.err;
  EXPECT_NE(result.err.find("Használat:"), std::string::npos) << result.err;
  // Built from the puzzle table, wrapped at 80 columns.
  EXPECT_NE(result.err.find(" sajt|viztarozo|kagylok [VEZÉRLŐ=SZÖVEG]...\n"), std::string::npos) << result.err;
  // The leading newline proves that the list starts on a line of its own, and the one inside it
  // pins where the text wraps.
  EXPECT_NE(result.err.find("\nA feladványok bemenetei (VEZÉRLŐ): sajt: Edit1 Edit2 Edit3;\n"
                            "viztarozo: Edit5 Edit6 Edit7 Edit8 Edit10 Edit13; kagylok: Edit14.\n"),
            std::string::npos)
      << result.err;
}

// Edit14 belongs to another puzzle, Edit1 lacks its =, and Label5 is an output and not an input.
// Exponent 8000 needs a sixteenth bit, while the largest is 7FFF. The next mantissa has 17 digits,
// and the one after it has the right length but starts with a plus, which many number readers
// would accept. --batch takes no command beside it, and --help counts only before a command. The
// cases have no names, so GoogleTest numbers them and a new one is best added at the end.
INSTANTIATE_TEST_SUITE_P(
    BadUsage, KelbrinSolveUsageTest,
    ::testing::Values(
        std::vector<std::string>{}, std::vector<std::string>{"pizza"}, std::vector<std::string>{"sajt", "Edit14=3"},
        std::vector<std::string>{"sajt", "Edit1"}, std::vector<std::string>{"sajt", "Label5=x"},
        std::vector<std::string>{"parse"}, std::vector<std::string>{"parse", "1", "2"},
        std::vector<std::string>{"format", "2", "3FFF", "8000000000000000"},
        std::vector<std::string>{"format", "0", "8000", "8000000000000000"},
        std::vector<std::string>{"format", "0", "3FFF", "80000000000000000"},
        std::vector<std::string>{"format", "0", "3FFF", "+000000000000000"},
        std::vector<std::string>{"--decimal-mark=", "sajt"}, std::vector<std::string>{"--decimal-mark=ab", "sajt"},
        std::vector<std::string>{"--decimal-mark", "sajt"}, std::vector<std::string>{"--frobnicate", "sajt"},
        std::vector<std::string>{"--batch", "sajt"}, std::vector<std::string>{"sajt", "--help"}));

// A plain TEST, so it does not use the parameterized fixture of the same name.
TEST(KelbrinSolveTest, HelpPrintsTheUsageOnStandardOutput) {
  // In the second call an option comes before --help and a stray word after it; neither turns the
  // request into bad usage.
  for (const auto& args :
       {std::vector<std::string>{"--help"}, std::vector<std::string>{"--decimal-mark=,", "--help", "x"}}) {
    const ProgramResult result = RunProgram(KELBRIN_SOLVE, args, {"LC_ALL=C"});
    EXPECT_EQ(result.exitStatus, kSolved);
    // Help that was asked for starts directly with the usage, without the program name and reason
    // that come first after an error.
    EXPECT_TRUE(result.out.starts_with("Használat:\n")) << result.out;
    EXPECT_NE(result.out.find("--batch"), std::string::npos) << result.out;
    EXPECT_EQ(result.err, "");
  }
}

// The whole usage text, byte for byte: a line per command (the puzzles share one),
// the puzzles' inputs and the batch's status lines.
TEST(KelbrinSolveTest, HelpShowsEveryCommandOnce) {
  const ProgramResult result = RunProgram(KELBRIN_SOLVE, {"--help"}, {"LC_ALL=C"});
  // The Hungarian text is the same under LC_ALL=C, so the locale does not choose the language.
  EXPECT_EQ(result.out,
            "Használat:\n"
            "  kelbrin-solve [--decimal-mark=C] sajt|viztarozo|kagylok [VEZÉRLŐ=SZÖVEG]...\n"
            "  kelbrin-solve [--decimal-mark=C] parse SZÖVEG\n"
            "  kelbrin-solve [--decimal-mark=C] format S EEEE MMMMMMMMMMMMMMMM\n"
            "  kelbrin-solve [--decimal-mark=C] round SZÖVEG\n"
            "  kelbrin-solve [--decimal-mark=C] --batch\n"
            "  kelbrin-solve --help | --version\n"
            "A feladványok bemenetei (VEZÉRLŐ): sajt: Edit1 Edit2 Edit3;\n"
            "viztarozo: Edit5 Edit6 Edit7 Edit8 Edit10 Edit13; kagylok: Edit14.\n"
            "A --batch soronként egy parancsot olvas a szabványos bemenetről, szavait\n"
            "tabulátor választja el; minden parancs kimenete után egy állapotsor áll:\n"
            "=0 (siker), =1<TAB>HIBA (egy lépés hibája), =2<TAB>ÜZENET (hibás parancs).\n");
}

TEST(KelbrinSolveTest, VersionPrintsNameAndVersion) {
  const ProgramResult result = RunProgram(KELBRIN_SOLVE, {"--version"}, {"LC_ALL=C"});
  EXPECT_EQ(result.exitStatus, kSolved);
  // KELBRIN_VERSION is joined to its neighbours by the compiler, so the build has to define it as
  // a string literal, quotes included.
  EXPECT_EQ(result.out, "kelbrin-solve " KELBRIN_VERSION "\n");
  EXPECT_EQ(result.err, "");
}

// The parameter is the argument list; the lost output must be noticed whichever command wrote it.
class KelbrinSolveFullDiskTest : public ::testing::TestWithParam<std::vector<std::string>> {};

// Output this short can sit in a buffer until the program ends, so the failure may show only at
// the last flush. The run must then end with kReadOrWriteFailed, although the command itself
// succeeded.
TEST_P(KelbrinSolveFullDiskTest, ReportsTheLostOutputWithStatusThree) {
  const ProgramResult result = RunProgram(
      KELBRIN_SOLVE, GetParam(), testing::ProgramSetup{.environment = {"LC_ALL=C"}, .outputPath = "/dev/full"});
  EXPECT_EQ(result.exitStatus, kReadOrWriteFailed);
  EXPECT_EQ(result.err, "kelbrin-solve: nem sikerült írni a kimenetre: No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(Output, KelbrinSolveFullDiskTest,
                         ::testing::Values(std::vector<std::string>{"sajt"}, std::vector<std::string>{"parse", "1"},
                                           std::vector<std::string>{"--version"}));

// One mark and its fate: why decides which half of the test runs, so a refused mark must give its
// reason.
struct MarkCase {
  const char* name;
  std::string mark;
  std::string why;  // the first line of the usage error; empty when the mark is taken
};

class DecimalMarkOptionTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(DecimalMarkOptionTest, RefusesAMarkThatWouldMakeNumbersUnreadable) {
  const MarkCase& c = GetParam();
  // These bits are 1.5, which is printed with exactly one mark, so the output shows directly
  // whether the mark was used.
  const ProgramResult result =
      RunProgram(KELBRIN_SOLVE, {"--decimal-mark=" + c.mark, "format", "0", "3FFF", "C000000000000000"}, {"LC_ALL=C"});
  if (c.why.empty()) {
    EXPECT_EQ(result.exitStatus, kSolved);
    EXPECT_EQ(result.out, "1" + c.mark + "5\n");
    return;
  }
  EXPECT_EQ(result.exitStatus, kBadUsage);
  EXPECT_EQ(result.out, "");
  // Only the first line is compared, because the usage text follows it.
  EXPECT_EQ(result.err.substr(0, result.err.find('\n')), "kelbrin-solve: " + c.why);
}

// A digit, a sign or an exponent letter would make numbers ambiguous: with E as the mark, 1E5
// could be 1.5 or 100000. Blanks and control characters are refused as well, and the message names
// them by code point only, so a newline as mark cannot break the line. Visible marks are quoted
// and followed by their code point. A letter such as x is taken, and so is U+066B, which is two
// bytes long.
INSTANTIATE_TEST_SUITE_P(
    Marks, DecimalMarkOptionTest,
    ::testing::Values(MarkCase{"Empty", "", "a --decimal-mark után pontosan egy karakter áll, nem \"\""},
                      MarkCase{"Digit", "5", "nem lehet tizedesjel: \"5\" (U+0035)"},
                      MarkCase{"Zero", "0", "nem lehet tizedesjel: \"0\" (U+0030)"},
                      MarkCase{"Plus", "+", "nem lehet tizedesjel: \"+\" (U+002B)"},
                      MarkCase{"Minus", "-", "nem lehet tizedesjel: \"-\" (U+002D)"},
                      MarkCase{"ExponentLetter", "E", "nem lehet tizedesjel: \"E\" (U+0045)"},
                      MarkCase{"LowerExponentLetter", "e", "nem lehet tizedesjel: \"e\" (U+0065)"},
                      MarkCase{"Space", " ", "nem lehet tizedesjel: U+0020"},
                      MarkCase{"Tab", "\t", "nem lehet tizedesjel: U+0009"},
                      MarkCase{"Newline", "\n", "nem lehet tizedesjel: U+000A"},
                      MarkCase{"Delete", "\x7F", "nem lehet tizedesjel: U+007F"},
                      MarkCase{"NextLine", "\u0085", "nem lehet tizedesjel: U+0085"},
                      MarkCase{"NoBreakSpace", "\u00A0", "nem lehet tizedesjel: U+00A0"},
                      MarkCase{"NarrowNoBreakSpace", "\u202F", "nem lehet tizedesjel: U+202F"},
                      MarkCase{"IdeographicSpace", "\u3000", "nem lehet tizedesjel: U+3000"},
                      MarkCase{"LineSeparator", "\u2028", "nem lehet tizedesjel: U+2028"}, MarkCase{"Point", ".", ""},
                      MarkCase{"Comma", ",", ""}, MarkCase{"ArabicDecimalSeparator", "\u066B", ""},
                      MarkCase{"OtherLetter", "x", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelbrin
