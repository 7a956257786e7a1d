#include "BlockIo.h"

#ifdef _WIN32
#include <io.h>

#include <climits>
#else
#include <poll.h>
#include <unistd.h>

#include <csignal>
#endif

namespace kelbrin {

#ifdef _WIN32

namespace {
// The C runtime counts in unsigned int and answers in int.
unsigned int Chunk(std::size_t size) { return static_cast<unsigned int>(size < INT_MAX ? size : INT_MAX); }
}  // namespace

std::ptrdiff_t ReadSome(int fd, char* buffer, std::size_t size) { return _read(fd, buffer, Chunk(size)); }
std::ptrdiff_t WriteSome(int fd, const char* bytes, std::size_t size) { return _write(fd, bytes, Chunk(size)); }
bool ReadableNow(int) { return false; }
void WaitUntilReadable(int) {}
void WaitUntilWritable(int) {}
void ReportClosedPipesAsErrors() {}

#else

namespace {
// End of input and errors count as ready: the call returns at once.
bool Ready(int fd, short events, int timeout) {
  pollfd request{fd, events, 0};
  return poll(&request, 1, timeout) > 0;
}
}  // namespace

std::ptrdiff_t ReadSome(int fd, char* buffer, std::size_t size) { return read(fd, buffer, size); }
std::ptrdiff_t WriteSome(int fd, const char* bytes, std::size_t size) { return write(fd, bytes, size); }
bool ReadableNow(int fd) { return Ready(fd, POLLIN, 0); }
void WaitUntilReadable(int fd) { Ready(fd, POLLIN, -1); }
void WaitUntilWritable(int fd) { Ready(fd, POLLOUT, -1); }
void ReportClosedPipesAsErrors() { std::signal(SIGPIPE, SIG_IGN); }

#endif

}  // namespace kelbrin
