// SPDX-License-Identifier: MIT
#pragma once
// Which data folder a program reads: the rule over the places of DataFiles.h,
// after the per-user folder's unfinished install or rollback is put right.

#include <filesystem>
#include <optional>
#include <string>

#include "../data/DataFiles.h"

namespace qv {

enum class DataFolderSource { DbDirOption, PerUser, BesideProgram, Installed, NoneFound };

struct DataFolderChoice {
  std::filesystem::path folder;
  DataFolderSource source = DataFolderSource::NoneFound;
  std::string note;  // set when the per-user folder's install or rollback did not finish (see ReleaseInstall.h)
};

// The one rule for the data folder: --db-dir when given; else the first
// place whose folder holds QVB.Dll; else (none does) the folder beside the
// program, the place to name in a message. An install or rollback of the
// per-user folder that did not finish is finished or undone first, so the
// per-user release is never passed over for another place.
DataFolderChoice ChooseDataFolder(const DataFolderPlaces& places,
                                  const std::optional<std::filesystem::path>& dbDir = std::nullopt);

// The folder the rule gives a program in `programFolder`, on its standard
// places (StandardDataFolderPlaces) and --db-dir when given.
std::filesystem::path DataFolderOfProgram(const std::filesystem::path& programFolder,
                                          const std::optional<std::filesystem::path>& dbDir = std::nullopt);

}  // namespace qv
