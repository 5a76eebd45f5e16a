#include "DrugDatabase.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "AtomicFile.h"

namespace qv {

std::optional<FileError> ReadFilePrefix(const std::filesystem::path& path, char* into, std::size_t limit,
                                        std::size_t& bytesRead) {
  bytesRead = 0;
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return FileError{path.string(), "is a folder, not a file"};
  errno = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.string().c_str(), "rb"), &std::fclose);
  if (!file) {
    const int err = errno;
    if (err == 0) return FileError{path.string(), "cannot be opened"};
    return FileErrorOf(path.string(), "", std::error_code(err, std::generic_category()));
  }
  while (bytesRead < limit) {
    const std::size_t got = std::fread(into + bytesRead, 1, limit - bytesRead, file.get());
    bytesRead += got;
    if (got == 0) break;
  }
  if (std::ferror(file.get())) {
    const int err = errno;
    if (err == 0) return FileError{path.string(), "cannot be read: read error"};
    return FileErrorOf(path.string(), "cannot be read", std::error_code(err, std::generic_category()));
  }
  return std::nullopt;
}

std::optional<FileError> LoadDrugDatabase(const std::filesystem::path& path, DrugTable& table) {
  // The file is read straight over the slots, which lie one after another
  // from slot 1 on; only what it lacks is blanked.
  table = DrugTable::ForLoading(kFileSlots);
  std::size_t bytesRead = 0;
  const std::size_t limit = static_cast<std::size_t>(kFileSlots) * kRecordSize;
  if (auto error = ReadFilePrefix(path, table.MutableRecord(1), limit, bytesRead)) {
    table = DrugTable(kFileSlots);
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
  return WriteFileAtomically(path, DrugDatabaseBytes(table));
}

}  // namespace qv
