// SPDX-License-Identifier: MIT
#pragma once
// A large block of bytes that its owner writes whole, so it is never
// zero-filled first. Where the system offers transparent huge pages the block
// asks for them: a 27 MB table then costs a few dozen page faults instead of
// several thousand.

#include <cstddef>

namespace qv {

class LargeBuffer {
 public:
  LargeBuffer() = default;
  explicit LargeBuffer(std::size_t size);  // throws std::bad_alloc
  // A block of zero bytes in pages of the usual size, which the system
  // gives already zeroed and only as they are first touched: for an owner
  // that writes a few scattered parts of it.
  static LargeBuffer Zeroed(std::size_t size);  // throws std::bad_alloc
  ~LargeBuffer();
  LargeBuffer(LargeBuffer&& other) noexcept;
  LargeBuffer& operator=(LargeBuffer&& other) noexcept;
  LargeBuffer(const LargeBuffer&) = delete;
  LargeBuffer& operator=(const LargeBuffer&) = delete;

  char* data() { return data_; }
  const char* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  LargeBuffer(char* data, std::size_t size);

  char* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace qv
