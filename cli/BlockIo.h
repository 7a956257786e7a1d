#pragma once
// Reading and writing a file descriptor in blocks, the same on every platform
// kelbrin-solve is built for: POSIX descriptors on Linux, the C runtime's on
// Windows.

#include <cstddef>

namespace kelbrin {

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;

// The bytes moved; 0 at the end of the input (ReadSome); -1 with errno set.
std::ptrdiff_t ReadSome(int fd, char* buffer, std::size_t size);
std::ptrdiff_t WriteSome(int fd, const char* bytes, std::size_t size);

// Whether a read would return at once: data, the end of the input or an error.
// Windows cannot tell for every kind of handle, so there it says no, and a
// batch hands out its answers before each block it reads.
bool ReadableNow(int fd);

// For a descriptor that another holder made non-blocking (EAGAIN): waits until
// the next read or write can go on. Windows' descriptors always block.
void WaitUntilReadable(int fd);
void WaitUntilWritable(int fd);

// A reader that went away must show up as EPIPE on the next write, reported,
// not as the silent death of SIGPIPE. Windows has no such signal.
void ReportClosedPipesAsErrors();

}  // namespace kelbrin
