#include "RecordWriter.h"

#include <cerrno>

#include "BlockIo.h"

namespace kelbrin {
namespace {

// The errno of the failure, 0 when every byte went out.
int WriteWhole(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const std::ptrdiff_t put = WriteSome(fd, bytes.data(), bytes.size());
    if (put > 0) {
      bytes.remove_prefix(static_cast<size_t>(put));
    } else if (put == 0) {
      return EIO;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      // Another holder of the descriptor may have made it non-blocking.
      WaitUntilWritable(fd);
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

}  // namespace

RecordWriter::RecordWriter(int fd, size_t blockSize) : fd_(fd), blockSize_(blockSize) {
  held_.reserve(blockSize + 256);
}

void RecordWriter::Write(std::string_view text) {
  if (error_ != 0) return;
  held_ += text;
  if (held_.size() >= blockSize_) Flush();
}

// The status line is "=" and the digit of the exit status the single command
// would give, then the message unless the command solved.
void RecordWriter::EndRecord(const CommandOutcome& outcome) {
  const char status[] = {'=', static_cast<char>('0' + outcome.status)};
  Write(std::string_view(status, sizeof status));
  if (outcome.status != kSolved) {
    Write("\t");
    Write(outcome.message);
  }
  Write("\n");
}

bool RecordWriter::Flush() {
  if (error_ == 0) error_ = WriteWhole(fd_, held_);
  held_.clear();
  return error_ == 0;
}

}  // namespace kelbrin
