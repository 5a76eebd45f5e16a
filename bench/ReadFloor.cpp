// SPDX-License-Identifier: MIT
// qorvanta-read-floor [--4k-pages | --check-huge-pages] FILE: the floor of a
// start-up. Reads the whole file into one fresh buffer, as fast as one process
// can, and exits.
//
// The buffer is anonymous memory aligned to 2 MB and marked for transparent
// huge pages, so the kernel maps it a few 2 MB pages at a time as `read`
// fills it; nothing touches it before. With --4k-pages it is the same buffer
// without the mark: ordinary 4 KB pages, one page fault every 4 KB. Where the
// kernel offers no transparent huge pages, the mark does nothing and both
// reads are the same: --check-huge-pages reads as the floor does and then
// exits 0 only if the buffer got huge pages (4 if not), so the bench can say
// which the floor used.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t RoundUp(std::size_t size, std::size_t unit) { return (size + unit - 1) / unit * unit; }

// A fresh buffer of at least `size` bytes starting on a 2 MB boundary, or null.
char* FreshBuffer(std::size_t size, bool hugePages) {
  const std::size_t span = RoundUp(size, kHugePage);
  void* mapped = mmap(nullptr, span + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const auto address = reinterpret_cast<std::uintptr_t>(mapped);
  char* aligned = static_cast<char*>(mapped) + (RoundUp(address, kHugePage) - address);
  if (hugePages) madvise(aligned, span, MADV_HUGEPAGE);
  return aligned;
}

// Whether any anonymous memory of this process lies in huge pages.
bool UsesHugePages() {
  std::FILE* rollup = std::fopen("/proc/self/smaps_rollup", "r");
  if (rollup == nullptr) return false;
  char line[256];
  long kilobytes = 0;
  while (std::fgets(line, sizeof line, rollup) != nullptr) {
    if (std::sscanf(line, "AnonHugePages: %ld kB", &kilobytes) == 1) break;
  }
  std::fclose(rollup);
  return kilobytes > 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool smallPages = argc == 3 && std::strcmp(argv[1], "--4k-pages") == 0;
  const bool check = argc == 3 && std::strcmp(argv[1], "--check-huge-pages") == 0;
  if (argc != 2 && !smallPages && !check) {
    std::fputs("usage: qorvanta-read-floor [--4k-pages | --check-huge-pages] FILE\n", stderr);
    return 2;
  }
  const int file = open(argv[argc - 1], O_RDONLY);
  struct stat status {};
  if (file < 0 || fstat(file, &status) != 0 || status.st_size <= 0) return 1;
  const auto size = static_cast<std::size_t>(status.st_size);
  char* bytes = FreshBuffer(size, !smallPages);
  if (bytes == nullptr) return 1;
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = read(file, bytes + done, size - done);
    if (got <= 0) return 1;
    done += static_cast<std::size_t>(got);
  }
  if (check) return UsesHugePages() ? 0 : 4;
  return bytes[size / 2] == 0x7F ? 3 : 0;  // the bytes are used, so the read cannot be left out
}
