// SPDX-License-Identifier: MIT
#include "DrugDatabase.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "AtomicFile.h"
#include "NativeFile.h"
#include "WriteJournal.h"
#include "../text/Text.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#endif

namespace qv {
namespace {

// A part small enough to stay in the cache while its records are folded
// for the searches (128 records), large enough that the reads cost nothing.
constexpr std::size_t kPartSize = std::size_t{128} * kRecordSize;

}  // namespace

std::optional<FileError> ReadFilePrefix(const std::filesystem::path& path, char* into, std::size_t limit,
                                        std::size_t& bytesRead, const std::function<void(std::size_t)>& onPart) {
  bytesRead = 0;
  // A write of both data files killed half-way is finished first: a mixed pair is never read.
  if (auto interrupted = FinishInterruptedWrite(path.parent_path().empty() ? "." : path.parent_path())) {
    return interrupted;
  }
  errno = 0;
  std::string notRegular;
  const FileHandle file = OpenRegularFileForReading(path, notRegular);
  if (!file) {
    if (!notRegular.empty()) return FileError{PathText(path), notRegular};
    const int err = errno;
    if (err == 0) return FileError{PathText(path), "cannot be opened"};
    return FileErrorOf(PathText(path), "", std::error_code(err, std::generic_category()));
  }
#if defined(POSIX_FADV_SEQUENTIAL)
  // Only advice: a larger read-ahead when the file is not in memory yet.
  (void)posix_fadvise(fileno(file.get()), 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
  // Straight into place: no stream buffer in between.
  std::setvbuf(file.get(), nullptr, _IONBF, 0);
  while (bytesRead < limit) {
    const std::size_t part = std::min(kPartSize, limit - bytesRead);
    const std::size_t got = std::fread(into + bytesRead, 1, part, file.get());
    bytesRead += got;
    if (got == 0) break;
    if (onPart) onPart(bytesRead);
  }
  if (std::ferror(file.get())) {
    const int err = errno;
    if (err == 0) return FileError{PathText(path), "cannot be read: read error"};
    return FileErrorOf(PathText(path), "cannot be read", std::error_code(err, std::generic_category()));
  }
  return std::nullopt;
}

std::optional<FileError> LoadDrugDatabase(const std::filesystem::path& path, DrugTable& table, TableUse use,
                                          int slotCount) {
  // The file is read straight over the slots, which lie one after another
  // from slot 1 on; only what it lacks is blanked. The old table goes first,
  // so that two never stand in memory together.
  table = DrugTable(0);
  table = DrugTable::ForLoading(slotCount);
  std::size_t bytesRead = 0;
  const std::size_t limit = static_cast<std::size_t>(table.SlotCount()) * kRecordSize;
  std::function<void(std::size_t)> foldWhileCached;
  if (use == TableUse::Search) {
    foldWhileCached = [&table](std::size_t read) { table.FoldSlotsBefore(1 + static_cast<int>(read / kRecordSize)); };
  }
  if (auto error = ReadFilePrefix(path, table.MutableRecord(1), limit, bytesRead, foldWhileCached)) {
    table = DrugTable(0);
    table = DrugTable(slotCount);
    return error;
  }
  table.EmptyFrom(bytesRead);
  table.Restore();
  if (use == TableUse::Search) (void)table.Index();
  return std::nullopt;
}

std::string DatabaseVersionProblem(const DrugTable& table) {
  return "database version is " + FormatSingle(table.Concentration(kVersionSlot)) + "; this program reads version " +
         FormatSingle(kDatabaseVersion);
}

std::string DrugDatabaseBytes(const DrugTable& table) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(kFileSlots) * kRecordSize);
  for (int slot = 1; slot <= kFileSlots && slot <= table.SlotCount(); ++slot) bytes += table.Record(slot);
  return bytes;
}

std::optional<FileError> SaveDrugDatabase(const std::filesystem::path& path, const DrugTable& table) {
  return WriteFileAtomically(path, DrugDatabaseBytes(table));
}

}  // namespace qv
