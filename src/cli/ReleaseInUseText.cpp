// SPDX-License-Identifier: MIT
// Apart from HistoryAccess.cpp, which reads releases through the core's
// install, whose own ReleaseInUse (the folder to read) shares the name.
#include "HistoryAccess.h"
#include "history/ReleaseInUse.h"
#include "history/ReleaseRecording.h"

namespace qv::cli {

std::string ReleaseInUseText(const std::filesystem::path& dataFolder) {
  return FindReleaseInUse(HistoryFilePath(), dataFolder).text;
}

}  // namespace qv::cli
