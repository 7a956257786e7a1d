// kelbrin-solve given what a hostile clipboard holds: control characters,
// broken UTF-8, direction marks, emoji, line breaks and texts as long as one
// argument may be. Every such text is read or rejected whole, and a rejection
// quotes it byte for byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExitStatus.h"
#include "RunProgram.h"

namespace kelbrin {
namespace {

using testing::ProgramResult;
using testing::RunProgram;

// Gives kelbrin-solve texts and decimal marks that are odd, broken or very long, and compares exit
// status, standard output and stderr exactly. Each HostileCase is one run of the program. A
// rejected text must come back on stderr between quotes with no byte changed, escaped or cut, and
// the function below builds that line. The broken marks have a test of their own, because they are
// refused as bad usage before any number is read.
std::string Quoted(const std::string& text) { return "'" + text + "' is not a valid floating point value.\n"; }

// One run and all it should give. A rejection usually leaves out empty, but a puzzle that fails
// part way has already printed its earlier lines, so both out and err can be filled.
struct HostileCase {
  const char* name;
  // These become real program arguments, which end at the first NUL, so a text with a NUL can only
  // be tested through the batch.
  std::vector<std::string> args;
  int exitStatus;
  std::string out;
  std::string err;
};

class HostileInputTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileInputTest, ReadsOrQuotesTheTextWhole) {
  const HostileCase& c = GetParam();
  // The C locale makes the point the decimal mark, unless a case gives another one in its
  // arguments.
  const ProgramResult result = RunProgram(KELBRIN_SOLVE, c.args, {"LC_ALL=C"});
  EXPECT_EQ(result.exitStatus, c.exitStatus);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.err, c.err);
}

// Three bytes in UTF-8, E2 80 8F, and invisible when printed. Cases further down use its first two
// bytes as a cut-off character.
const std::string kRightToLeftMark = "\u200F";
// Four bytes in UTF-8, so a mark handled as one byte or one 16-bit unit would break on it.
const std::string kEmoji = "\U0001F9C0";

// "\xFF\xFE" and "1" are separate literals because a hex escape takes every hex digit that
// follows, and \xFE1 would be a single escape. A CR or line break at the end of an argument is
// part of the text and gets rejected, unlike the line end that the batch removes. In
// LaterPuzzleInput, Edit1 is read only after three results are out, so these stay on standard
// output.
INSTANTIATE_TEST_SUITE_P(
    OddCharacters, HostileInputTest,
    ::testing::Values(
        HostileCase{"ControlCharacter", {"parse", "1\x01"}, kStepFailed, "", Quoted("1\x01")},
        HostileCase{"Escape", {"parse", "\x1B[2J5"}, kStepFailed, "", Quoted("\x1B[2J5")},
        HostileCase{"Delete", {"parse", "5\x7F"}, kStepFailed, "", Quoted("5\x7F")},
        HostileCase{"CarriageReturn", {"parse", "5\r"}, kStepFailed, "", Quoted("5\r")},
        HostileCase{"InvalidUtf8",
                    {"parse",
                     "\xFF\xFE"
                     "1"},
                    kStepFailed,
                    "",
                    Quoted("\xFF\xFE"
                           "1")},
        HostileCase{"TruncatedUtf8", {"parse", "1\xC3"}, kStepFailed, "", Quoted("1\xC3")},
        HostileCase{
            "RightToLeftMark", {"parse", kRightToLeftMark + "12"}, kStepFailed, "", Quoted(kRightToLeftMark + "12")},
        HostileCase{"Emoji", {"parse", "1" + kEmoji}, kStepFailed, "", Quoted("1" + kEmoji)},
        HostileCase{"TwoLines", {"parse", "1\n2"}, kStepFailed, "", Quoted("1\n2")},
        HostileCase{"TrailingLineBreak", {"parse", "12\n"}, kStepFailed, "", Quoted("12\n")},
        HostileCase{"PuzzleInput", {"kagylok", "Edit14=5\xE2\x80"}, kStepFailed, "", Quoted("5\xE2\x80")},
        HostileCase{"LaterPuzzleInput",
                    {"sajt", "Edit1=" + kEmoji},
                    kStepFailed,
                    "Label5\tKör sugara: 3.81971863420549\nLabel6\tKör területe: 45.8366236104659\n"
                    "Label7\tNégyzet területe: 6.25\n",
                    Quoted(kEmoji)}),
    [](const auto& info) { return std::string(info.param.name); });

// The mark is one character, not one byte, and it works in both directions. With the emoji as
// mark, "1", emoji, "5" reads as 1.5, whose bits are 3FFF C000000000000000, and format turns the
// same bits back into that text. Puzzle results carry the mark as well.
INSTANTIATE_TEST_SUITE_P(OddDecimalMarks, HostileInputTest,
                         ::testing::Values(HostileCase{"EmojiMark",
                                                       {"--decimal-mark=" + kEmoji, "parse", "1" + kEmoji + "5"},
                                                       kSolved,
                                                       "0 3FFF C000000000000000\n",
                                                       ""},
                                           HostileCase{"RightToLeftMark",
                                                       {"--decimal-mark=" + kRightToLeftMark, "kagylok",
                                                        "Edit14=100" + kRightToLeftMark + "0"},
                                                       kSolved,
                                                       "Edit15\t13" + kRightToLeftMark + "6509716980849\nEdit16\t14\n",
                                                       ""},
                                           HostileCase{
                                               "EmojiMarkWritten",
                                               {"--decimal-mark=" + kEmoji, "format", "0", "3FFF", "C000000000000000"},
                                               kSolved,
                                               "1" + kEmoji + "5\n",
                                               ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Linux takes at most 128 KiB in one argument; these stay just under it.
constexpr size_t kLongArgument = 120'000;

// Length alone is no reason to reject. 120,000 leading zeros change nothing, and 1e-120001 is too
// small and reads as zero. 120,000 sevens are about 7.8e119999, far above the largest value of
// about 1.19e4932, and are rejected as a text, not reported as an overflow. The spaces are split
// into two halves so that the argument stays within the limit. -2 is 1.0 times 2 to the first,
// hence exponent 4000, one above 3FFF.
INSTANTIATE_TEST_SUITE_P(LongTexts, HostileInputTest,
                         ::testing::Values(HostileCase{"DigitsOverflow",
                                                       {"parse", std::string(kLongArgument, '7')},
                                                       kStepFailed,
                                                       "",
                                                       Quoted(std::string(kLongArgument, '7'))},
                                           HostileCase{"ZerosBeforeOne",
                                                       {"parse", "0." + std::string(kLongArgument, '0') + "1"},
                                                       kSolved,
                                                       "0 0000 0000000000000000\n",
                                                       ""},
                                           HostileCase{"LeadingZeros",
                                                       {"parse", std::string(kLongArgument, '0') + "1.5"},
                                                       kSolved,
                                                       "0 3FFF C000000000000000\n",
                                                       ""},
                                           HostileCase{"SpacesAround",
                                                       {"parse", std::string(kLongArgument / 2, ' ') + "-2" +
                                                                     std::string(kLongArgument / 2, ' ')},
                                                       0,
                                                       "1 4000 8000000000000000\n",
                                                       ""},
                                           HostileCase{"ShellsLongInput",
                                                       {"kagylok", "Edit14=" + std::string(kLongArgument, '9') + "x"},
                                                       kStepFailed,
                                                       "",
                                                       Quoted(std::string(kLongArgument, '9') + "x")}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BrokenMark {
  const char* name;
  // Raw bytes, which need not be valid UTF-8.
  std::string mark;
};

class BrokenMarkTest : public ::testing::TestWithParam<BrokenMark> {};

// The text to parse is a plain 1, which is valid, so only the mark can be the cause of the
// refusal.
TEST_P(BrokenMarkTest, IsBadUsage) {
  const ProgramResult result =
      RunProgram(KELBRIN_SOLVE, {"--decimal-mark=" + GetParam().mark, "parse", "1"}, {"LC_ALL=C"});
  EXPECT_EQ(result.exitStatus, kBadUsage);
  // No number may be printed once the mark is refused. The wording on stderr is not compared here.
  EXPECT_EQ(result.out, "");
}

// C3 and E2 80 stop before their character is complete, and FF occurs nowhere in UTF-8. ED A0 80
// would decode to the surrogate U+D800. C0 AE is a two-byte spelling of the point: a decoder that
// is too lenient would turn it into U+002E, which is a permitted mark. The last two are valid
// UTF-8 but hold two characters, and only one is allowed.
INSTANTIATE_TEST_SUITE_P(HostileInput, BrokenMarkTest,
                         ::testing::Values(BrokenMark{"HalfOfTwoBytes", "\xC3"}, BrokenMark{"NeverInUtf8", "\xFF"},
                                           BrokenMark{"LoneSurrogate", "\xED\xA0\x80"},
                                           BrokenMark{"OverlongDot", "\xC0\xAE"},
                                           BrokenMark{"TwoThirdsOfThreeBytes", "\xE2\x80"},
                                           BrokenMark{"TwoCharacters", ",,"}, BrokenMark{"TwoEmoji", kEmoji + kEmoji}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelbrin
