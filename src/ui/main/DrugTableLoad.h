// SPDX-License-Identifier: MIT
#pragma once
// Reading the drug database, with its search columns, either when the
// start-up comes to it or on a thread of its own that starts earlier, so that
// the file is read while Qt builds the application and the window.

#include <filesystem>
#include <future>
#include <optional>

#include "core/data/DrugTable.h"
#include "core/os/FileError.h"

namespace qv {

struct LoadedDrugs {
  DrugTable table{0};
  std::optional<FileError> error;
};

// Starts reading `file` on a worker thread at once.
std::future<LoadedDrugs> StartLoadingDrugs(const std::filesystem::path& file);
// Reads `file` when the result is first asked for, on the thread that asks.
std::future<LoadedDrugs> LoadDrugsWhenAsked(const std::filesystem::path& file);

}  // namespace qv
