// SPDX-License-Identifier: MIT
// qorvanta-read-floor FILE: the floor of a start-up. Reads the whole file into
// one fresh buffer, as fast as one process can, and exits.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: qorvanta-read-floor FILE\n", stderr);
    return 2;
  }
  const int file = open(argv[1], O_RDONLY);
  struct stat status {};
  if (file < 0 || fstat(file, &status) != 0) return 1;
  const auto size = static_cast<std::size_t>(status.st_size);
  std::unique_ptr<char[]> bytes(new char[size]);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = read(file, bytes.get() + done, size - done);
    if (got <= 0) return 1;
    done += static_cast<std::size_t>(got);
  }
  return bytes[size / 2] == 0x7F ? 3 : 0;  // the bytes are used, so the read cannot be left out
}
