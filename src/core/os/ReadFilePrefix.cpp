// SPDX-License-Identifier: MIT
#include "ReadFilePrefix.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "NativeFile.h"
#include "PathText.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#endif

namespace qv {
std::optional<FileError> ReadFilePrefix(const std::filesystem::path& path, char* into, std::size_t limit,
                                        std::size_t& bytesRead, const std::function<void(std::size_t)>& onPart,
                                        std::size_t partSize) {
  // bytesRead and errno are reset first: a failure that sets no errno can then be told apart and
  // reported as "cannot be opened".
  bytesRead = 0;
  errno = 0;
  std::string notRegular;
  const FileHandle file = OpenRegularFileForReading(path, notRegular);
  if (!file) {
    // A refusal of a non-regular file reports its reason, not errno.
    if (!notRegular.empty()) return FileError{PathText(path), notRegular};
    const int err = errno;
    if (err == 0) return FileError{PathText(path), "cannot be opened"};
    return FileErrorOf(PathText(path), "", std::error_code(err, std::generic_category()));
  }
#if defined(POSIX_FADV_SEQUENTIAL)
  // Only advice: a larger read-ahead when the file is not in memory yet.
  (void)posix_fadvise(fileno(file.get()), 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
  // Straight into place: no stream buffer in between.
  std::setvbuf(file.get(), nullptr, _IONBF, 0);
  while (bytesRead < limit) {
    // A part of at least 1 byte keeps a zero partSize from ending the loop after nothing was read.
    // With a limit of 600000 and the default 262144, the parts are 262144, 262144 and 75712.
    const std::size_t part = std::min(std::max<std::size_t>(partSize, 1), limit - bytesRead);
    const std::size_t got = std::fread(into + bytesRead, 1, part, file.get());
    bytesRead += got;
    // A zero read means end of file or an error; ferror below tells them apart. `onPart` always
    // receives the running total.
    if (got == 0) break;
    if (onPart) onPart(bytesRead);
  }
  // On a read error, bytesRead still counts the bytes that reached `into`.
  if (std::ferror(file.get())) {
    const int err = errno;
    if (err == 0) return FileError{PathText(path), "cannot be read: read error"};
    return FileErrorOf(PathText(path), "cannot be read", std::error_code(err, std::generic_category()));
  }
  return std::nullopt;
}

}  // namespace qv
