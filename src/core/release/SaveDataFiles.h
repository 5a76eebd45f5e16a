// SPDX-License-Identifier: MIT
#pragma once
// Writing a pair of data files as a folder of their own (import --out).

#include <filesystem>
#include <optional>
#include <span>

#include "../os/FileError.h"
#include "../os/FileSystem.h"

namespace qv {

class ClassTable;
class DrugTable;

// Writes both data files as the folder `folder`: a new folder is staged
// beside it and swapped in as a whole (InstallRelease with
// ReplacedRelease::Dropped), so a mixed pair is never read, even after a kill.
// An existing folder must hold nothing but the data files; a data file that
// is one of `readFiles` (the files they are made from) is refused. On any
// failure `folder` is as it was.
[[nodiscard]] std::optional<FileError> SaveDataFiles(const std::filesystem::path& folder, const DrugTable& drugs,
                                                     const ClassTable& classes, FileSystem& fs = RealFileSystem(),
                                                     std::span<const std::filesystem::path> readFiles = {});

}  // namespace qv
