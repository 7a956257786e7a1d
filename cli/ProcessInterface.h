#pragma once
// The process's arguments and standard streams, the same on every platform:
// arguments as UTF-8 text, and streams that pass bytes through unchanged.

#include <string>
#include <vector>

namespace kelbrin {

// The arguments after the program's name. Windows hands main() its arguments in
// the ANSI code page, so there they are read again from the UTF-16 command line.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Windows opens the standard streams in text mode, which would write "\n" as
// "\r\n"; the program's output must be the same bytes everywhere.
void UseBinaryStandardStreams();

}  // namespace kelbrin
