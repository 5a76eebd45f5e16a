// SPDX-License-Identifier: MIT
#include "Release.h"

#include <cstring>
#include <system_error>

#include "../data/ClassTable.h"
#include "../data/DataFiles.h"
#include "../data/DrugDatabase.h"
#include "../os/PathText.h"
#include "../os/ReadFilePrefix.h"

namespace qv {
namespace {

// Reads a whole regular file of at most `maxSize` bytes; one byte more is
// read to see whether the file is longer. A folder, a device or a pipe is
// refused before it is opened, so nothing waits on a pipe.
std::optional<FileError> ReadDataFile(const std::filesystem::path& path, std::size_t maxSize, std::string& bytes) {
  // The not_found check comes before the error check so that a missing file gets the "is missing"
  // wording whether or not `status` also set `ec`.
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) return FileError{PathText(path), "is missing"};
  if (ec) return FileError{PathText(path), ec.message()};
  if (status.type() != std::filesystem::file_type::regular) return FileError{PathText(path), "is not a regular file"};
  // One byte past the limit lets a caller see an overlong file. With maxSize 100 the buffer is 101
  // bytes, and a 150-byte file comes back as 101 bytes.
  bytes.resize(maxSize + 1);
  std::size_t read = 0;
  if (auto error = ReadFilePrefix(path, bytes.data(), bytes.size(), read)) return error;
  // Shrinks to what was actually read, so a short file comes back at its true size.
  bytes.resize(read);
  return std::nullopt;
}

DrugTable TableOf(const std::string& bytes) {
  DrugTable table = DrugTable::ForLoading(kFileSlots);
  // Copying starts at record 1, so the file's first record lands in slot 1. The only caller has
  // already checked that the bytes are exactly kDrugFileSize.
  std::memcpy(table.MutableRecord(1), bytes.data(), bytes.size());
  table.EmptyFrom(bytes.size());
  table.Restore();
  return table;
}

}  // namespace

// Record 0 is the reference empty record; a slot is empty when its stored record compares equal to
// it.
bool IsEmptyRecord(const DrugTable& table, int slot) { return table.Record(slot) == table.Record(0); }

int RecordsInUse(const DrugTable& table) {
  int count = 0;
  // Counting stops before kVersionSlot and at SlotCount, so the version record never counts as a
  // drug.
  for (int slot = 1; slot < kVersionSlot && slot <= table.SlotCount(); ++slot) count += !IsEmptyRecord(table, slot);
  return count;
}

std::optional<FileError> ReadRelease(const std::filesystem::path& folder, Release& release) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    // `exists` reuses `ec` only to choose between the two refusal texts.
    return FileError{PathText(folder), std::filesystem::exists(folder, ec) ? "is not a folder" : "no such folder"};
  }
  const auto drugPath = folder / kDrugFileName;
  if (auto error = ReadDataFile(drugPath, kDrugFileSize, release.drugBytes)) return error;
  // The read is capped at one byte over, so any longer file reports kDrugFileSize + 1 bytes, hence
  // "or more".
  if (release.drugBytes.size() != kDrugFileSize) {
    return FileError{PathText(drugPath), "holds " + std::to_string(release.drugBytes.size()) +
                                             (release.drugBytes.size() > kDrugFileSize ? " bytes or more" : " bytes") +
                                             "; a release holds exactly " + std::to_string(kDrugFileSize) + " (" +
                                             std::to_string(kFileSlots) + " records of " + std::to_string(kRecordSize) +
                                             " bytes)"};
  }
  release.drugs = TableOf(release.drugBytes);
  if (!release.drugs.DbVersionOk()) {
    return FileError{PathText(drugPath), DatabaseVersionProblem(release.drugs)};
  }
  if (RecordsInUse(release.drugs) == 0) return FileError{PathText(drugPath), "every drug record is empty"};

  const auto classPath = folder / kClassFileName;
  if (auto error = ReadDataFile(classPath, kClassFileSize, release.classBytes)) return error;
  // Only a class list that is too long is refused; a shorter one, even an empty one, is accepted.
  if (release.classBytes.size() > kClassFileSize) {
    return FileError{PathText(classPath), "is longer than the " + std::to_string(kClassFileSize) + " bytes of " +
                                              std::to_string(kClassSlots) + " records"};
  }
  // Reset so that a reused Release never keeps the date of an earlier read.
  release.dataTime.reset();
  for (const auto& path : {drugPath, classPath}) {
    const auto time = std::filesystem::last_write_time(path, ec);
    // A file whose time cannot be read is skipped; if both fail, dataTime stays empty.
    if (!ec && (!release.dataTime || time > *release.dataTime)) release.dataTime = time;
  }
  return std::nullopt;
}

}  // namespace qv
