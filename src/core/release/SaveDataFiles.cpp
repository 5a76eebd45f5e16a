// SPDX-License-Identifier: MIT
#include "SaveDataFiles.h"

#include <array>

#include "../data/ClassTable.h"
#include "../data/DataFiles.h"
#include "../data/DrugDatabase.h"
#include "../os/AtomicFile.h"
#include "../os/PathText.h"
#include "ReleaseInstall.h"

namespace qv {

// Before anything is staged, RefuseUnfitTargets is given the two final paths inside `folder`, so a
// data file that would overwrite one of `readFiles` is refused while `folder` is still untouched.
std::optional<FileError> SaveDataFiles(const std::filesystem::path& folder, const DrugTable& drugs,
                                       const ClassTable& classes, FileSystem& fs,
                                       std::span<const std::filesystem::path> readFiles) {
  Release release;
  release.drugBytes = DrugDatabaseBytes(drugs);
  release.classBytes = ClassListBytes(classes);
  const std::array<FileToWrite, 2> files = {
      {{folder / kDrugFileName, release.drugBytes}, {folder / kClassFileName, release.classBytes}}};
  if (auto error = RefuseUnfitTargets(files, readFiles)) return error;
  // With Dropped, the folder replaced here is removed once the new one is in place, so import
  // --out leaves no <F>.previous.
  const ReleaseOutcome outcome = InstallRelease(release, folder, fs, ReplacedRelease::Dropped);
  // An error from InstallRelease means nothing changed, so the message says so before the reason.
  if (outcome.error) return FileError{PathText(folder), "nothing written: " + *outcome.error};
  return std::nullopt;
}

}  // namespace qv
