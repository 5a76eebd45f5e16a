// SPDX-License-Identifier: MIT
#pragma once
// Which data folder a program reads: the rule over the places of DataFiles.h.

#include <filesystem>
#include <optional>
#include <string>

#include "../data/DataFiles.h"

namespace qv {

enum class DataFolderSource { DbDirOption, PerUser, BesideProgram, Installed, NoneFound };

struct DataFolderChoice {
  std::filesystem::path folder;
  DataFolderSource source = DataFolderSource::NoneFound;
  std::string note;  // set when a replacement of the folder did not finish (see ReleaseInstall.h)
};

// The one rule for the data folder: --db-dir when given; else the first
// place whose folder holds QVB.Dll; else (none does) the folder beside the
// program, the place to name in a message. It only looks: a replacement of a
// folder killed between its renames is read from the folder its journal says
// holds the release in use (ReleaseToRead), so the per-user release is never
// passed over for another place; putting it right is
// MendInterruptedRelease's, at the start of a command or the window.
DataFolderChoice ChooseDataFolder(const DataFolderPlaces& places,
                                  const std::optional<std::filesystem::path>& dbDir = std::nullopt);

// The folder the rule gives a program in `programFolder`, on its standard
// places (StandardDataFolderPlaces) and --db-dir when given.
std::filesystem::path DataFolderOfProgram(const std::filesystem::path& programFolder,
                                          const std::optional<std::filesystem::path>& dbDir = std::nullopt);

}  // namespace qv
