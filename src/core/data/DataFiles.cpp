// SPDX-License-Identifier: MIT
#include "DataFiles.h"

#include <array>
#include <string>
#include <system_error>

#include "../os/PathText.h"
#include "../os/UserFolders.h"
#include "../release/ReleaseInstall.h"
#include "ClassTable.h"
#include "DrugDatabase.h"

namespace qv {

bool HoldsDrugFile(const std::filesystem::path& folder) {
  std::error_code error;
  return !folder.empty() && std::filesystem::exists(folder / kDrugFileName, error);
}

std::filesystem::path PerUserDataFolder() {
  const std::filesystem::path base = UserBaseFolder(UserFolder::Data);
  if (base.empty()) return {};
#ifdef _WIN32
  return base / "Qorvanta" / "Files" / "DBI";
#else
  return base / "qorvanta" / "Files" / "DBI";
#endif
}

DataFolderPlaces StandardDataFolderPlaces(const std::filesystem::path& programFolder) {
  return {PerUserDataFolder(), DataFolderUnder(programFolder),
          DataFolderUnder(programFolder / ".." / "share" / "qorvanta").lexically_normal()};
}

DataFolderChoice ChooseDataFolder(const DataFolderPlaces& places, const std::optional<std::filesystem::path>& dbDir) {
  if (dbDir) {
    const FolderToRead inUse = ReleaseToRead(*dbDir);
    return {inUse.folder, DataFolderSource::DbDirOption, inUse.note};
  }
  if (!places.perUser.empty()) {
    const FolderToRead inUse = ReleaseToRead(places.perUser);
    if (HoldsDrugFile(inUse.folder)) return {inUse.folder, DataFolderSource::PerUser, inUse.note};
  }
  if (HoldsDrugFile(places.beside)) return {places.beside, DataFolderSource::BesideProgram, {}};
  if (HoldsDrugFile(places.installed)) return {places.installed, DataFolderSource::Installed, {}};
  return {places.beside, DataFolderSource::NoneFound, {}};
}

std::filesystem::path DataFolderOfProgram(const std::filesystem::path& programFolder,
                                          const std::optional<std::filesystem::path>& dbDir) {
  return ChooseDataFolder(StandardDataFolderPlaces(programFolder), dbDir).folder;
}

std::string DataFolderOrderText() {
#ifdef _WIN32
  return "the first that holds " + std::string(kDrugFileName) +
         " of %LOCALAPPDATA%\\Qorvanta\\Files\\DBI, Files\\DBI beside the program, ..\\share\\qorvanta\\Files\\DBI";
#else
  return "the first that holds " + std::string(kDrugFileName) +
         " of $XDG_DATA_HOME/qorvanta/Files/DBI (else ~/.local/share/qorvanta/Files/DBI), Files/DBI beside the "
         "program, ../share/qorvanta/Files/DBI";
#endif
}

std::optional<FileError> SaveDataFiles(const std::filesystem::path& folder, const DrugTable& drugs,
                                       const ClassTable& classes, FileSystem& fs,
                                       std::span<const std::filesystem::path> readFiles) {
  Release release;
  release.drugBytes = DrugDatabaseBytes(drugs);
  release.classBytes = ClassListBytes(classes);
  const std::array<FileToWrite, 2> files = {
      {{folder / kDrugFileName, release.drugBytes}, {folder / kClassFileName, release.classBytes}}};
  if (auto error = RefuseUnfitTargets(files, readFiles)) return error;
  const ReleaseOutcome outcome = InstallRelease(release, folder, fs, ReplacedRelease::Dropped);
  if (outcome.error) return FileError{PathText(folder), "nothing written: " + *outcome.error};
  return std::nullopt;
}

}  // namespace qv
