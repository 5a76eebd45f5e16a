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

// Writes both data files as the folder `folder`: a new folder is staged
// beside it and swapped in as a whole (InstallRelease with
// ReplacedRelease::Dropped), so a mixed pair is never read, even after a kill.
// An existing folder must hold nothing but the data files; a data file that
// is one of `readFiles` (the files they are made from) is refused. On any
// failure `folder` is as it was.
[[nodiscard]] std::optional<FileError> SaveDataFiles(const std::filesystem::path& folder, const DrugTable& drugs,
                                                     const ClassTable& classes, FileSystem& fs = RealFileSystem(),
                                                     std::span<const std::filesystem::path> readFiles = {});

// The order of the places in words, for the programs' help.
std::string DataFolderOrderText();

}  // namespace qv
