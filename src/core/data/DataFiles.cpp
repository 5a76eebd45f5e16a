#include "DataFiles.h"

#include <system_error>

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

}  // namespace qv
