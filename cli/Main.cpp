// kelbrin-solve: the puzzles and the number conversions from the command line.
//
// This is the process's entry: it reads the arguments and the options, runs the
// command or the mode they select and makes sure the output was written. The
// commands, their usage lines and their operations are the table in
// Commands.cpp; the exit statuses are ExitStatus.h.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Commands.h"
#include "DecimalMark.h"
#include "DecimalMarkOption.h"
#include "ExitStatus.h"
#include "Modes.h"
#include "ProcessInterface.h"

namespace kelbrin {
namespace {

constexpr std::string_view kMarkOption = "--decimal-mark=";

// The options come before the command's words.
int Run(std::span<const std::string_view> args) {
  DecimalMark mark = UserLocaleDecimalMark();
  const Command* mode = nullptr;
  for (; !args.empty() && args[0].starts_with("--"); args = args.subspan(1)) {
    const std::string_view option = args[0];
    if (option.starts_with(kMarkOption)) {
      auto parsed = ParseDecimalMarkOption(option.substr(kMarkOption.size()));
      if (const std::string* why = std::get_if<std::string>(&parsed)) return BadUsage(*why);
      mark = std::get<DecimalMark>(parsed);
    } else if (const Command* named = ModeNamed(option)) {
      if (AnswersAtOnce(*named)) return RunMode(*named, args.subspan(1), mark);
      mode = named;
    } else {
      return BadUsage("ismeretlen kapcsoló: " + std::string(option));
    }
  }
  return mode ? RunMode(*mode, args, mark) : RunSingleCommand(args, mark);
}

// Lines held in stdio's buffer meet a full disk only when they are written out,
// and a failure reported as success would lose them silently.
int WithStandardOutputWritten(int status) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  std::fprintf(stderr, "kelbrin-solve: nem sikerült írni a kimenetre: %s\n", std::strerror(errno));
  return kReadOrWriteFailed;
}

}  // namespace
}  // namespace kelbrin

int main(int argc, char** argv) {
  kelbrin::UseBinaryStandardStreams();
  const std::vector<std::string> arguments = kelbrin::ProgramArguments(argc, argv);
  const std::vector<std::string_view> args(arguments.begin(), arguments.end());
  return kelbrin::WithStandardOutputWritten(kelbrin::Run(args));
}
