#pragma once
// Where the data files live and how they are named.

#include <filesystem>
#include <optional>

#include "AtomicFile.h"

namespace qv {

class ClassTable;
class DrugTable;

inline constexpr const char* kDrugFileName = "QVB.Dll";
inline constexpr const char* kClassFileName = "QorLists.5F100";
inline constexpr const char* kSettingsFileName = "QV1408.Naf";

// The data folder under a program folder: <folder>/Files/DBI.
inline std::filesystem::path DataFolderUnder(const std::filesystem::path& programFolder) {
  return programFolder / "Files" / "DBI";
}

// Where the program finds its data files when --db-dir does not say: Files/DBI
// beside the program; when that holds no drug database but the installed
// share folder (../share/qorvanta/Files/DBI) does, that one.
std::filesystem::path DefaultDataFolder(const std::filesystem::path& programFolder);

// Writes both data files into `folder`, creating it when missing: both are
// replaced, or, on any failure, neither (see WriteFilesAtomically).
[[nodiscard]] std::optional<FileError> SaveDataFiles(const std::filesystem::path& folder, const DrugTable& drugs,
                                                     const ClassTable& classes, FileSystemOps& fs = RealFileSystem());

}  // namespace qv
