// SPDX-License-Identifier: MIT
#pragma once
// Where the data files live and how they are named.

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "../os/AtomicFile.h"

namespace qv {

class ClassTable;
class DrugTable;

inline constexpr const char* kDrugFileName = "QVB.Dll";
inline constexpr const char* kClassFileName = "QorLists.5F100";
inline constexpr const char* kSettingsFileName = "QV1408.Naf";

// "QVB.Dll and QorLists.5F100": what a data folder holds, as help texts name it.
inline std::string DataFileNames() { return std::string(kDrugFileName) + " and " + kClassFileName; }

// The data folder under a program folder: <folder>/Files/DBI.
inline std::filesystem::path DataFolderUnder(const std::filesystem::path& programFolder) {
  return programFolder / "Files" / "DBI";
}

// True when `folder` holds a drug database (QVB.Dll, links followed).
bool HoldsDrugFile(const std::filesystem::path& folder);

// The per-user data folder, which a user can fill without administrator
// rights: $XDG_DATA_HOME/qorvanta/Files/DBI, else ~/.local/share/qorvanta/Files/DBI;
// on Windows %LOCALAPPDATA%\Qorvanta\Files\DBI. Empty when there is no home
// folder to put it in.
std::filesystem::path PerUserDataFolder();

// The places a data folder is looked for, first to last.
struct DataFolderPlaces {
  std::filesystem::path perUser;    // empty: there is none
  std::filesystem::path beside;     // Files/DBI beside the program
  std::filesystem::path installed;  // ../share/qorvanta/Files/DBI from the program
};
DataFolderPlaces StandardDataFolderPlaces(const std::filesystem::path& programFolder);

// The order of the places in words, for the programs' help.
std::string DataFolderOrderText();

}  // namespace qv
