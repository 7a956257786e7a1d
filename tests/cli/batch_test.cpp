// kelbrin-solve --batch: the records it answers, the same answers as the
// single command's, an answer for every line before the next one is written,
// and a clear failure when its input cannot be read or its output written.

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ExitStatus.h"
#include "RunProgram.h"

namespace kelbrin {
namespace {

using testing::ProgramResult;
using testing::ProgramSetup;
using testing::RunProgram;

// Checks the batch mode of kelbrin-solve in four ways. The record table feeds a whole input at
// once and compares every byte of output. A second test runs one process per command, builds the
// expected records from those results and compares them with a single batch run. The co-process
// keeps one program alive and alternates writing a line with reading its answer, so an answer held
// back until more input arrives shows up as a timeout. The last suite breaks one of the streams
// and expects a message on stderr and its own exit status.
const std::vector<std::string> kCLocale = {"LC_ALL=C"};

// One whole batch run. The exit status covers the run, not a line: it is kStepFailed as soon as
// one line is answered with =1 or =2, even when later lines succeed.
struct RecordCase {
  const char* name;
  // A std::string, because some cases carry NUL bytes that a plain C string would cut off.
  std::string input;
  std::string out;
  int exitStatus;
  // The cases with a decimal mark replace this list, so they have to name --batch themselves.
  std::vector<std::string> args = {"--batch"};
};

// The leading :: is needed: inside kelbrin, plain testing means kelbrin::testing, where RunProgram
// lives, and not GoogleTest.
class BatchRecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(BatchRecordTest, AnswersEachLineWithItsRecord) {
  const RecordCase& c = GetParam();
  const ProgramResult result =
      RunProgram(KELBRIN_SOLVE, c.args, ProgramSetup{.environment = kCLocale, .input = c.input});
  EXPECT_EQ(result.out, c.out);
  // A failed line is reported in its record on standard output, so stderr stays empty even when
  // the exit status tells of a failure.
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exitStatus, c.exitStatus);
}

std::string Repeated(std::string_view text, size_t times) {
  std::string all;
  for (size_t i = 0; i < times; ++i) all += text;
  return all;
}

// The full record of a text that fails to convert: no output lines, just the status line.
// Rejected("x") gives =1, a tab and 'x' is not a valid floating point value.
std::string Rejected(const std::string& text) { return "=1\t'" + text + "' is not a valid floating point value.\n"; }

// Longer than the 64 KiB block the batch reads and writes in.
const std::string kLongDigits(200'000, '7');
// Put between "0." and "1" these make 1e-300001, far below the smallest extended value, so the
// line reads as zero although it spans more than four blocks.
const std::string kLongZeros(300'000, '0');

// Some inputs turn on a single byte. "parse\t1\t" splits into three words, the last one empty, so
// parse has one too many. One CR before the line end is dropped, and a second stays in the text
// and is quoted. Strings with a NUL pass their length, and the literal is split after \0 because
// "\05" would be one octal escape. ManyBlocksOfLines repeats 19 bytes, which do not divide 65536,
// so each block edge falls 5 bytes further into the pattern and cuts lines at changing places.
INSTANTIATE_TEST_SUITE_P(
    Records, BatchRecordTest,
    ::testing::Values(
        RecordCase{"EmptyInput", "", "", kSolved},
        RecordCase{"PuzzleSolved", "kagylok\tEdit14=100\n", "Edit15\t13.6509716980849\nEdit16\t14\n=0\n", kSolved},
        RecordCase{"Conversions", "parse\t1.5\nformat\t0\t3FFF\t8000000000000000\nround\t2.5\n",
                   "0 3FFF C000000000000000\n=0\n1\n=0\n2\n=0\n", kSolved},
        RecordCase{"ConversionError", "kagylok\n", Rejected(""), kStepFailed},
        RecordCase{"InvalidOperationAfterOutputs", "sajt\tEdit3=1e10\n",
                   "Label5\tKör sugara: 1591549430.91895\nLabel6\tKör területe: 7.95774715459477E18\n"
                   "Label7\tNégyzet területe: 6.25\nLabel8\tEgységnyi sajt súlya: 2.88\nEdit4\t2.29183118052329E19\n"
                   "=1\tInvalid floating point operation.\n",
                   1},
        RecordCase{"DivisionByZero", "viztarozo\tEdit10=0\n",
                   "Label13\tHáromszög területe: 0.520416499866533\nLabel14\tMedence térfogata: 0.520416499866533\n"
                   "=1\tFloating point division by zero.\n",
                   1},
        RecordCase{"Overflow", "sajt\tEdit3=1e4932\n",
                   "Label5\tKör sugara: 1.59154943091895E4931\n=1\tFloating point overflow.\n", kStepFailed},
        RecordCase{"UnknownCommand", "pizza\n", "=2\tismeretlen parancs vagy rossz számú paraméter: pizza\n",
                   kStepFailed},
        RecordCase{"OptionIsNoCommand", "--help\n", "=2\tismeretlen parancs vagy rossz számú paraméter: --help\n",
                   kStepFailed},
        RecordCase{"NotAnInputOfThePuzzle", "sajt\tEdit14=3\n", "=2\tnem bemenete ennek a feladványnak: Edit14=3\n",
                   kStepFailed},
        RecordCase{"TrailingTabIsAnEmptyWord", "parse\t1\t\n",
                   "=2\tismeretlen parancs vagy rossz számú paraméter: parse\n", kStepFailed},
        RecordCase{"BadBits", "format\t2\t3FFF\t8000000000000000\n",
                   "=2\ta format után előjelbit (0 vagy 1), 4 és 16 hexadecimális számjegy áll\n", kStepFailed},
        RecordCase{"EmptyLine", "\n", "=2\thiányzik a parancs\n", kStepFailed},
        RecordCase{"GoesOnAfterFailures", "pizza\nparse\tx\nround\t3.5\n",
                   "=2\tismeretlen parancs vagy rossz számú paraméter: pizza\n" + Rejected("x") + "4\n=0\n",
                   kStepFailed},
        RecordCase{"CrLfLines", "parse\t1.5\r\nround\t2.5\r\n", "0 3FFF C000000000000000\n=0\n2\n=0\n", kSolved},
        RecordCase{"OnlyOneCrDropped", "parse\t1\r\r\n", Rejected("1\r"), kStepFailed},
        RecordCase{"LoneCrLine", "\r\n", "=2\thiányzik a parancs\n", kStepFailed},
        RecordCase{"NoNewlineAtTheEnd", "parse\t1.5\nround\t2.5", "0 3FFF C000000000000000\n=0\n2\n=0\n", kSolved},
        RecordCase{"CrWithoutNewlineAtTheEnd", "round\t2.5\r", "2\n=0\n", kSolved},
        RecordCase{"NulInText",
                   std::string("parse\t1\0"
                               "5\n",
                               9),
                   Rejected(std::string("1\0"
                                        "5",
                                        3)),
                   kStepFailed},
        RecordCase{"NulAsCommand", std::string("\0\n", 2),
                   "=2\tismeretlen parancs vagy rossz számú paraméter: " + std::string(1, '\0') + "\n", kStepFailed},
        RecordCase{"VeryLongLineRead", "parse\t0." + kLongZeros + "1\nround\t2.5\n",
                   "0 0000 0000000000000000\n=0\n2\n=0\n", 0},
        RecordCase{"VeryLongTextQuoted", "parse\t" + kLongDigits + "x\nround\t2.5\n",
                   Rejected(kLongDigits + "x") + "2\n=0\n", 1},
        RecordCase{"ManyBlocksOfLines", Repeated("round\t2.5\nparse\t-2\n", 50'000),
                   Repeated("2\n=0\n1 4000 8000000000000000\n=0\n", 50'000), kSolved},
        RecordCase{"GivenDecimalMark",
                   "parse\t1,5\nkagylok\tEdit14=100,0\n",
                   "0 3FFF C000000000000000\n=0\nEdit15\t13,6509716980849\nEdit16\t14\n=0\n",
                   kSolved,
                   {"--decimal-mark=,", "--batch"}},
        RecordCase{"MarkAfterBatch",
                   "parse\t1,5\n",
                   "0 3FFF C000000000000000\n=0\n",
                   kSolved,
                   {"--batch", "--decimal-mark=,"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The status line the single command's result gives: its stderr (the error
// box's text) for a failed step, the first line of its usage error after the
// program's name for bad usage.
std::string StatusLine(const ProgramResult& single) {
  switch (single.exitStatus) {
    case kSolved:
      return "=0\n";
    case kStepFailed:
      // No newline is added, since the error text on stderr already ends with one.
      return "=1\t" + single.err;
    case kBadUsage: {
      const std::string_view prefix = "kelbrin-solve: ";
      const size_t end = single.err.find('\n');
      // For "kelbrin-solve: X\nHasználat:..." the prefix is 15 bytes long, so this takes the end -
      // 15 bytes from offset 15, which is X without its newline. The usage text after it has no
      // place in a record.
      return "=2\t" + single.err.substr(prefix.size(), end - prefix.size()) + "\n";
    }
  }
  // No record looks like this, so the comparison fails and shows the status that came instead.
  return "unexpected exit status " + std::to_string(single.exitStatus);
}

// {"sajt", "Edit1"} becomes "sajt\tEdit1\n". The tab is left out while the line is still empty, so
// the first word must not be empty, and no word may hold a tab or a newline.
std::string Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : "\t") + word;
  return line + "\n";
}

TEST(BatchTest, AnswersAsTheSingleCommandDoes) {
  // Solved commands, failed steps and bad usage are mixed on purpose. kagylok without input comes
  // after kagylok with Edit14=7.5, so a value kept from an earlier line would change its answer.
  const std::vector<std::vector<std::string>> commands = {
      {"sajt"},
      {"viztarozo"},
      {"kagylok", "Edit14=7.5"},
      {"sajt", "Edit3=1e10", "Edit1=3"},
      {"viztarozo", "Edit10=0"},
      {"viztarozo", "Edit5=1e2000", "Edit6=1e2000", "Edit7=1e2000", "Edit8=1e2000"},
      {"kagylok"},
      {"kagylok", "Edit14=1e4932"},
      {"parse", "-."},
      {"parse", "1e-4999"},
      {"parse", " 12x"},
      {"format", "1", "7FFF", "8000000000000000"},
      {"format", "0", "0000", "0000000000000001"},
      {"format", "0", "3FFF", "800000000000000"},
      {"round", "-2.5"},
      {"round", "1e19"},
      {"pizza", "1"},
      {"parse"},
      {"sajt", "Edit1"},
  };
  std::string input, expected;
  for (const std::vector<std::string>& words : commands) {
    const ProgramResult single = RunProgram(KELBRIN_SOLVE, words, kCLocale);
    input += Joined(words);
    expected += single.out + StatusLine(single);
  }
  // One process answers all the lines, so this comparison also covers their order and that no line
  // affects the next.
  const ProgramResult batch =
      RunProgram(KELBRIN_SOLVE, {"--batch"}, ProgramSetup{.environment = kCLocale, .input = input});
  EXPECT_EQ(batch.out, expected);
  // Bad usage on a line counts as a failed step here; the batch itself was called correctly and
  // does not end with kBadUsage.
  EXPECT_EQ(batch.exitStatus, kStepFailed);
}

// kelbrin-solve --batch held open with both ends as pipes, as a script holds a co-process.
class CoProcess {
 public:
  CoProcess() {
    // Without this, writing to a program that has already ended would kill the test process.
    // Ignored, the signal turns into a failed write, which Send reports as an exception. The
    // setting holds for the whole process and outlives the object.
    std::signal(SIGPIPE, SIG_IGN);
    // Both are named from the program's side: it reads in[0] and writes out[1], while the test
    // keeps in[1] and out[0].
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // File actions run in the order they were added, so the copies onto the standard streams exist
    // before the originals are closed. The program must not keep in[1]: holding a write end of its
    // own input, it would never see that input end.
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    char program[] = KELBRIN_SOLVE, option[] = "--batch";
    char* argv[] = {program, option, nullptr};
    char locale[] = "LC_ALL=C";
    // This is the program's entire environment, nothing is inherited, so the decimal mark is a
    // point.
    char* envp[] = {locale, nullptr};
    const int spawned = posix_spawn(&pid_, program, &actions, nullptr, argv, envp);
    posix_spawn_file_actions_destroy(&actions);
    // The program's ends have to be closed here too. With out[1] still open in the test, a read
    // would not report the end of output after the program exits.
    close(in[0]);
    close(out[1]);
    toProgram_ = in[1];
    fromProgram_ = out[0];
    if (spawned != 0) throw std::runtime_error("cannot start kelbrin-solve");
  }
  // The pipes are closed before the wait: the end of input lets the program finish, while waiting
  // first could block for good. After CloseInputAndWait both pid_ and toProgram_ are -1, so
  // nothing is closed or waited for twice.
  ~CoProcess() {
    if (toProgram_ >= 0) close(toProgram_);
    close(fromProgram_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }

  // A write may take only part of the text, so the rest is sent again until none is left. No
  // newline is added; the caller decides when a line is whole.
  void Send(std::string_view line) {
    while (!line.empty()) {
      const ssize_t n = write(toProgram_, line.data(), line.size());
      if (n <= 0) throw std::runtime_error("cannot write to kelbrin-solve");
      line.remove_prefix(static_cast<size_t>(n));
    }
  }

  // Everything up to and including the next status line; what came before a
  // silence of ten seconds when no status line came.
  std::string ReadAnswer() {
    std::string answer;
    // A read can end anywhere, even inside a line, so the whole answer is tested again after each
    // piece. Send one line per call: a second answer arriving in the same read would be returned
    // with the first.
    while (!EndsWithStatusLine(answer)) {
      pollfd ready{fromProgram_, POLLIN, 0};
      // The note in brackets makes the caller's comparison fail and shows what had arrived,
      // instead of hanging the test.
      if (poll(&ready, 1, 10'000) <= 0) return answer + "[no answer within 10 s]";
      char buffer[4096];
      const ssize_t n = read(fromProgram_, buffer, sizeof buffer);
      if (n <= 0) return answer + "[output closed]";
      answer.append(buffer, static_cast<size_t>(n));
    }
    return answer;
  }

  // Closing the input is what tells the program to finish. The result is its exit status, or -1
  // when a signal ended it.
  int CloseInputAndWait() {
    close(toProgram_);
    toProgram_ = -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  // For "Edit16\t14\n=0\n" the last newline is cut off and the line after the remaining one is
  // "=0", so the answer is complete. "=0" without its newline is not. This relies on no output
  // line beginning with '='.
  static bool EndsWithStatusLine(std::string_view text) {
    if (!text.ends_with('\n')) return false;
    text.remove_suffix(1);
    const size_t lineStart = text.rfind('\n') + 1;  // npos + 1 is 0
    return text.substr(lineStart).starts_with('=');
  }

  pid_t pid_ = -1;
  int toProgram_ = -1;
  int fromProgram_ = -1;
};

TEST(BatchTest, AnswersEachLineBeforeTheNextIsWritten) {
  CoProcess program;
  program.Send("kagylok\tEdit14=100\n");
  EXPECT_EQ(program.ReadAnswer(), "Edit15\t13.6509716980849\nEdit16\t14\n=0\n");
  program.Send("parse\tx\n");
  EXPECT_EQ(program.ReadAnswer(), Rejected("x"));
  // A line that arrives in pieces is answered once it is whole.
  program.Send("round\t");
  program.Send("2.5\n");
  EXPECT_EQ(program.ReadAnswer(), "2\n=0\n");
  // The rejected "x" decides the status, although the line after it succeeded.
  EXPECT_EQ(program.CloseInputAndWait(), kStepFailed);
}

// There is no exit status here because all the cases share one. The environment in setup is
// overwritten by the test, so setting it in a case has no effect.
struct IoFailureCase {
  const char* name;
  ProgramSetup setup;
  std::string err;
};

class BatchIoFailureTest : public ::testing::TestWithParam<IoFailureCase> {};

TEST_P(BatchIoFailureTest, SaysSoAndExitsWithStatusThree) {
  ProgramSetup setup = GetParam().setup;
  setup.environment = kCLocale;
  const ProgramResult result = RunProgram(KELBRIN_SOLVE, {"--batch"}, setup);
  EXPECT_EQ(result.err, GetParam().err);
  EXPECT_EQ(result.exitStatus, kReadOrWriteFailed);  // -1 had a signal ended it
}

// 20,000 lines give about 100 KB of input and over 3 MB of answers, many times the 64 KiB block,
// so output already fails while most answers are still to be written.
const std::string kManyLines = Repeated("sajt\n", 20'000);

// /dev/full accepts being opened but fails each write, and a directory can be opened for reading
// but not read. The reasons at the ends of the messages are the system's own and in English
// because of LC_ALL=C.
INSTANTIATE_TEST_SUITE_P(
    Streams, BatchIoFailureTest,
    ::testing::Values(IoFailureCase{"ClosedOutputPipe", ProgramSetup{.input = kManyLines, .outputClosed = true},
                                    "kelbrin-solve: nem sikerült írni a kimenetre: Broken pipe\n"},
                      IoFailureCase{"FullDisk", ProgramSetup{.input = kManyLines, .outputPath = "/dev/full"},
                                    "kelbrin-solve: nem sikerült írni a kimenetre: No space left on device\n"},
                      IoFailureCase{"InputIsADirectory", ProgramSetup{.inputPath = "/"},
                                    "kelbrin-solve: nem sikerült olvasni a bemenetről: Is a directory\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelbrin
