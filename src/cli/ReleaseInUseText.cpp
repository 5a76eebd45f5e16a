// SPDX-License-Identifier: MIT
// Apart from HistoryAccess.cpp, which reads releases through the core's
// install, whose own ReleaseInUse (the folder to read) shares the name.
#include "HistoryAccess.h"
#include "history/ReleaseInUse.h"
#include "history/ReleaseRecording.h"

namespace qv::cli {

std::string ReleaseInUseText(const std::filesystem::path& dataFolder) {
  const qv::ReleaseInUse inUse = FindReleaseInUse(HistoryFilePath(), dataFolder);
  if (!inUse.release) return "not known: " + inUse.whyNot;
  return "release " + std::to_string(inUse.release->id) + ", data of " + ShownDate(inUse.release->facts.dataDate);
}

}  // namespace qv::cli
