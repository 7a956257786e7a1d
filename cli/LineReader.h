#pragma once
// Reads a file descriptor line by line in big blocks. Lines may be of any
// length and hold any byte but '\n'; a last line without '\n' still counts.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace kelbrin {

class LineReader {
 public:
  // `beforeWait` runs whenever the next read would block, so that a caller can
  // hand out what it holds before the program waits; when it returns false
  // the reading stops.
  LineReader(int fd, size_t blockSize, std::function<bool()> beforeWait);

  // The next line without its '\n', valid until the next call; nullopt at the
  // end of the input, on a read error or when `beforeWait` stopped the reading.
  std::optional<std::string_view> NextLine();

  // The errno of the read that failed; 0 when none did.
  int Error() const { return error_; }

 private:
  bool Fill();
  void MakeRoomForBlock();
  bool ReadBlock();

  int fd_;
  size_t blockSize_;
  std::function<bool()> beforeWait_;
  std::vector<char> buffer_;
  // buffer_[begin_, end_) is read and not yet handed out; [begin_, scanned_) holds no '\n'.
  size_t begin_ = 0;
  size_t scanned_ = 0;
  size_t end_ = 0;
  bool atEnd_ = false;
  int error_ = 0;
};

}  // namespace kelbrin
