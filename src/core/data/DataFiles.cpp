// SPDX-License-Identifier: MIT
#include "DataFiles.h"

#include <array>
#include <string>

#include "../os/UserFolders.h"
#include "ClassTable.h"
#include "DrugDatabase.h"

namespace qv {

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
  const std::string drugBytes = DrugDatabaseBytes(drugs);
  const std::array<FileToWrite, 2> files = {
      {{folder / kDrugFileName, drugBytes}, {folder / kClassFileName, ClassListBytes(classes)}}};
  if (auto error = RefuseUnfitTargets(files, readFiles)) return error;
  return WriteFilesAtomically(files, fs);
}

}  // namespace qv
