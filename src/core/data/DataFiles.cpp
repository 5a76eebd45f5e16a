#include "DataFiles.h"

#include <array>
#include <string>
#include <system_error>

#include "ClassTable.h"
#include "DrugDatabase.h"

namespace qv {

std::filesystem::path DefaultDataFolder(const std::filesystem::path& programFolder) {
  const auto beside = DataFolderUnder(programFolder);
  const auto installed = DataFolderUnder(programFolder / ".." / "share" / "qorvanta").lexically_normal();
  std::error_code error;
  if (!std::filesystem::exists(beside / kDrugFileName, error) &&
      std::filesystem::exists(installed / kDrugFileName, error)) {
    return installed;
  }
  return beside;
}

std::optional<FileError> SaveDataFiles(const std::filesystem::path& folder, const DrugTable& drugs,
                                       const ClassTable& classes, FileSystemOps& fs) {
  const std::string drugBytes = DrugDatabaseBytes(drugs);
  const std::array<FileToWrite, 2> files = {
      {{folder / kDrugFileName, drugBytes}, {folder / kClassFileName, ClassListBytes(classes)}}};
  return WriteFilesAtomically(files, fs);
}

}  // namespace qv
