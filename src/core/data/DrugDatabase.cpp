#include "DrugDatabase.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "AtomicFile.h"
#include "NativeFile.h"

namespace qv {

std::optional<FileError> ReadFilePrefix(const std::filesystem::path& path, char* into, std::size_t limit,
                                        std::size_t& bytesRead) {
  bytesRead = 0;
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return FileError{PathText(path), "is a folder, not a file"};
  errno = 0;
  const FileHandle file = OpenFile(path, "rb");
  if (!file) {
    const int err = errno;
    return FileError{PathText(path), err ? std::strerror(err) : "cannot be opened"};
  }
  while (bytesRead < limit) {
    const std::size_t got = std::fread(into + bytesRead, 1, limit - bytesRead, file.get());
    bytesRead += got;
    if (got == 0) break;
  }
  if (std::ferror(file.get())) {
    const int err = errno;
    return FileError{PathText(path), std::string("cannot be read: ") + (err ? std::strerror(err) : "read error")};
  }
  return std::nullopt;
}

std::optional<FileError> LoadDrugDatabase(const std::filesystem::path& path, DrugTable& table, int slotCount) {
  // The file is read straight over the slots, which lie one after another
  // from slot 1 on; only what it lacks is blanked.
  table = DrugTable::ForLoading(slotCount);
  std::size_t bytesRead = 0;
  const std::size_t limit = static_cast<std::size_t>(table.SlotCount()) * kRecordSize;
  if (auto error = ReadFilePrefix(path, table.MutableRecord(1), limit, bytesRead)) {
    table = DrugTable(slotCount);
    return error;
  }
  table.EmptyFrom(bytesRead);
  table.Restore();
  return std::nullopt;
}

std::string DrugDatabaseBytes(const DrugTable& table) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(kFileSlots) * kRecordSize);
  for (int slot = 1; slot <= kFileSlots && slot <= table.SlotCount(); ++slot) bytes += table.Record(slot);
  return bytes;
}

std::optional<FileError> SaveDrugDatabase(const std::filesystem::path& path, const DrugTable& table) {
  if (auto reason = WriteFileAtomically(path, DrugDatabaseBytes(table))) return FileError{PathText(path), *reason};
  return std::nullopt;
}

}  // namespace qv
