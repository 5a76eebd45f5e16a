// SPDX-License-Identifier: MIT
#include "LargeBuffer.h"

#include <cstdlib>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace qv {
namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
// Huge pages come whole: the block starts on one and covers whole ones.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

char* AllocateHuge(std::size_t size) {
  const std::size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
  void* block = nullptr;
  if (posix_memalign(&block, kHugePage, rounded) != 0) return nullptr;
  // Only advice: a kernel without huge pages refuses it and the block stays as it is.
  (void)madvise(block, rounded, MADV_HUGEPAGE);
  return static_cast<char*>(block);
}
#endif

char* Allocate(std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (size >= kHugePage) return AllocateHuge(size);
#endif
  return static_cast<char*>(std::malloc(size == 0 ? 1 : size));
}

}  // namespace

LargeBuffer::LargeBuffer(std::size_t size) : data_(Allocate(size)), size_(size) {
  if (data_ == nullptr) throw std::bad_alloc();
}

LargeBuffer::LargeBuffer(char* data, std::size_t size) : data_(data), size_(size) {
  if (data_ == nullptr) throw std::bad_alloc();
}

LargeBuffer LargeBuffer::Zeroed(std::size_t size) {
  return LargeBuffer(static_cast<char*>(std::calloc(size == 0 ? 1 : size, 1)), size);
}

LargeBuffer::~LargeBuffer() { std::free(data_); }

LargeBuffer::LargeBuffer(LargeBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept {
  if (this != &other) {
    std::free(data_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

}  // namespace qv
