/*
 * Hands out lines as views into a single buffer, without copying them. NextLine searches the bytes
 * already read and calls Fill when they hold no complete line; Fill makes room, runs the caller's
 * callback if the read would block, and reads once more. Making room can move or reallocate the
 * bytes, which is why a line lasts only until the next call.
 */
#include "LineReader.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "BlockIo.h"

namespace kelbrin {

LineReader::LineReader(int fd, size_t blockSize, std::function<bool()> beforeWait)
    : fd_(fd), blockSize_(blockSize), beforeWait_(std::move(beforeWait)), buffer_(blockSize) {}

std::optional<std::string_view> LineReader::NextLine() {
  for (;;) {
    const char* data = buffer_.data();
    if (scanned_ < end_) {
      if (const void* newline = std::memchr(data + scanned_, '\n', end_ - scanned_)) {
        const size_t at = static_cast<size_t>(static_cast<const char*>(newline) - data);
        const std::string_view line(data + begin_, at - begin_);
        begin_ = scanned_ = at + 1;
        return line;
      }
      // Remembers the searched part, so a line spanning many blocks is not searched from its start
      // after each read.
      scanned_ = end_;
    }
    if (!Fill()) break;
  }
  // An unfinished line is handed out only at the true end of the input, not after an error or a
  // stop. Input ending in '\n' leaves begin_ == end_ and yields no extra empty line.
  if (!atEnd_ || begin_ == end_) return std::nullopt;
  const std::string_view last(buffer_.data() + begin_, end_ - begin_);
  begin_ = scanned_ = end_;
  return last;
}

bool LineReader::Fill() {
  if (atEnd_ || error_ != 0) return false;
  MakeRoomForBlock();
  // The order matters: the callback runs only if no input is ready.
  if (!ReadableNow(fd_) && !beforeWait_()) return false;
  return ReadBlock();
}

// Moves the unfinished line to the front and leaves room for a whole block
// after it; a line longer than the buffer grows it.
void LineReader::MakeRoomForBlock() {
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    scanned_ -= begin_;
    begin_ = 0;
  }
  if (buffer_.size() - end_ < blockSize_) buffer_.resize(end_ + blockSize_);
}

bool LineReader::ReadBlock() {
  for (;;) {
    const std::ptrdiff_t got = ReadSome(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (got > 0) {
      end_ += static_cast<size_t>(got);
      return true;
    }
    if (got == 0) {
      atEnd_ = true;
      return false;
    }
    // Another holder of the descriptor may have made it non-blocking.
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      WaitUntilReadable(fd_);
    } else if (errno != EINTR) {
      error_ = errno;
      return false;
    }
  }
}

}  // namespace kelbrin
