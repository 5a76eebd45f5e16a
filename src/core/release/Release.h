// SPDX-License-Identifier: MIT
#pragma once
// A release of the data files: both files of a folder read into memory and
// checked, so that what is installed is exactly what was checked.

#include <filesystem>
#include <optional>
#include <string>

#include "../data/DrugTable.h"
#include "../os/FileError.h"

namespace qv {

struct Release {
  std::string drugBytes;   // QVB.Dll
  std::string classBytes;  // QorLists.5F100
  DrugTable drugs;         // drugBytes loaded
  // When its files were last changed (the newer of the two), which an
  // install gives the files it writes, so that the release keeps its data date.
  std::optional<std::filesystem::file_time_type> dataTime;
};

// True when the record in `slot` is the empty record (blank texts, zero numbers, as stored).
bool IsEmptyRecord(const DrugTable& table, int slot);
// The drug slots 1..11999 whose record is not empty.
int RecordsInUse(const DrugTable& table);

// Reads both files of `folder` and checks that they make a release: both are
// regular files that can be read; the drug file holds exactly 12000 records,
// its version record 1411 and at least one drug; the class list holds at
// most 2000 records. A refusal names the file and the reason.
std::optional<FileError> ReadRelease(const std::filesystem::path& folder, Release& release);

}  // namespace qv
