// SPDX-License-Identifier: MIT
#include "DataFolderChoice.h"

#include "ReleaseInstall.h"

namespace qv {

DataFolderChoice ChooseDataFolder(const DataFolderPlaces& places, const std::optional<std::filesystem::path>& dbDir) {
  // --db-dir wins even when it holds no drug file, and its folder is returned unchecked.
  if (dbDir) {
    const FolderToRead inUse = ReleaseToRead(*dbDir);
    return {inUse.folder, DataFolderSource::DbDirOption, inUse.note};
  }
  if (!places.perUser.empty()) {
    // Resolved through the journal first, so an interrupted replacement still reads the per-user
    // release, which is taken only when it holds the drug file.
    const FolderToRead inUse = ReleaseToRead(places.perUser);
    if (HoldsDrugFile(inUse.folder)) return {inUse.folder, DataFolderSource::PerUser, inUse.note};
  }
  if (HoldsDrugFile(places.beside)) return {places.beside, DataFolderSource::BesideProgram, {}};
  if (HoldsDrugFile(places.installed)) return {places.installed, DataFolderSource::Installed, {}};
  // Nothing holds the drug file: the folder beside the program is named, with NoneFound.
  return {places.beside, DataFolderSource::NoneFound, {}};
}

std::filesystem::path DataFolderOfProgram(const std::filesystem::path& programFolder,
                                          const std::optional<std::filesystem::path>& dbDir) {
  return ChooseDataFolder(StandardDataFolderPlaces(programFolder), dbDir).folder;
}

}  // namespace qv
