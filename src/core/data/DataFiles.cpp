// SPDX-License-Identifier: MIT
#include "DataFiles.h"

#include <string>
#include <system_error>

#include "../os/UserFolders.h"

namespace qv {

// An empty folder is refused first, because an empty path joined with the file name would become a
// bare relative name, looked up in the working folder. The error_code overload makes a folder that
// cannot be checked, for instance for lack of permission, count as not holding the file instead of
// throwing.
bool HoldsDrugFile(const std::filesystem::path& folder) {
  std::error_code error;
  return !folder.empty() && std::filesystem::exists(folder / kDrugFileName, error);
}

std::filesystem::path PerUserDataFolder() {
  const std::filesystem::path folder = UserProgramFolder(UserFolder::Data);
  // An empty path is passed on as it is, so that callers can skip a per-user place that does not
  // exist.
  if (folder.empty()) return {};
  return folder / "Files" / "DBI";
}

DataFolderPlaces StandardDataFolderPlaces(const std::filesystem::path& programFolder) {
  // The installed place is normalized by text alone, without touching the disk, so /usr/bin gives
  // /usr/share/qorvanta/Files/DBI.
  return {PerUserDataFolder(), DataFolderUnder(programFolder),
          DataFolderUnder(programFolder / ".." / "share" / "qorvanta").lexically_normal()};
}

// This text is kept by hand in step with StandardDataFolderPlaces and PerUserDataFolder.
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

}  // namespace qv
