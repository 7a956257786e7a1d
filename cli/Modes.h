#pragma once
// What kelbrin-solve does on the standard streams once its options are read:
// one command, or one of the modes of the command table (Commands.h).

#include <span>
#include <string_view>

#include "DecimalMark.h"

namespace kelbrin {

// The result lines on stdout; a failed step's text or the usage error on stderr.
int RunSingleCommand(std::span<const std::string_view> words, DecimalMark mark);

// --batch: the commands of stdin's lines answered on stdout (Batch.h).
int RunBatchMode(std::span<const std::string_view> words, DecimalMark mark);

// --help: the usage text on stdout.
int PrintUsage(std::span<const std::string_view> words, DecimalMark mark);

// --version: "kelbrin-solve " and the project's version on stdout.
int PrintVersion(std::span<const std::string_view> words, DecimalMark mark);

// Says on stderr what is wrong, then shows the usage text; gives kBadUsage.
int BadUsage(std::string_view why);

}  // namespace kelbrin
