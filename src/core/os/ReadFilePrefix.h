// SPDX-License-Identifier: MIT
#pragma once
// Reading the start of a file straight into place, as the loaders of the
// data files and the settings do.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

#include "FileError.h"

namespace qv {

// Reads at most `limit` bytes of a file; used by the loaders of
// the data files and the settings.
// Only a regular file is opened (a pipe, a device or a folder is refused
// before anything waits on it). Reading changes nothing on disk: nothing
// beside the file is looked at, renamed or removed.
// The file is read in parts of `partSize` bytes; `onPart`, when given, is
// called with the count read so far after each part.
[[nodiscard]] std::optional<FileError> ReadFilePrefix(const std::filesystem::path& path, char* into, std::size_t limit,
                                                      std::size_t& bytesRead,
                                                      const std::function<void(std::size_t)>& onPart = {},
                                                      std::size_t partSize = std::size_t{1} << 18);

}  // namespace qv
