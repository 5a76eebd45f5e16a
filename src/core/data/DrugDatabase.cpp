// SPDX-License-Identifier: MIT
#include "DrugDatabase.h"

#include "../os/AtomicFile.h"
#include "../os/ReadFilePrefix.h"
#include "../text/Text.h"

namespace qv {

std::optional<FileError> LoadDrugDatabase(const std::filesystem::path& path, DrugTable& table, TableUse use,
                                          int slotCount) {
  // The file is read straight over the slots, which lie one after another
  // from slot 1 on; only what it lacks is blanked. The old table goes first,
  // so that two never stand in memory together.
  table = DrugTable(0);
  table = DrugTable::ForLoading(slotCount);
  std::size_t bytesRead = 0;
  const std::size_t limit = static_cast<std::size_t>(table.SlotCount()) * kRecordSize;
  if (auto error = ReadFilePrefix(path, table.MutableRecord(1), limit, bytesRead)) {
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
