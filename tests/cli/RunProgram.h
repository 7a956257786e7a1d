#pragma once
// Runs a program to its end and collects what it wrote and how it exited.

#include <string>
#include <vector>

namespace kelbrin::testing {

struct ProgramResult {
  int exitStatus = -1;  // -1 when it did not exit normally
  std::string out;
  std::string err;
};

struct ProgramSetup {
  // Entries ("NAME=value") added to (or replacing in) the inherited environment.
  std::vector<std::string> environment = {};
  // Written to its standard input, which is closed after it...
  std::string input = {};
  // ...unless its standard input is this file.
  std::string inputPath = {};
  // Its standard output goes to this file instead of being collected...
  std::string outputPath = {};
  // ...or to a pipe nobody reads from.
  bool outputClosed = false;
};

ProgramResult RunProgram(const std::string& path, const std::vector<std::string>& args, const ProgramSetup& setup);

// Standard input empty, standard output collected.
ProgramResult RunProgram(const std::string& path, const std::vector<std::string>& args,
                         const std::vector<std::string>& environment = {});

}  // namespace kelbrin::testing
