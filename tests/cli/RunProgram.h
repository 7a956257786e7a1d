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

// `environment` entries ("NAME=value") are added to (or replace in) the
// inherited environment.
ProgramResult RunProgram(const std::string& path, const std::vector<std::string>& args,
                         const std::vector<std::string>& environment = {});

}  // namespace kelbrin::testing
