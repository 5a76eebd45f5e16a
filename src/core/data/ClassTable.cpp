#include "ClassTable.h"

#include "../text/Text.h"
#include "AtomicFile.h"
#include "DrugDatabase.h"
#include "NativeFile.h"

namespace qv {

ClassTable::ClassTable(int slotCount)
    : slotCount_(slotCount < 0 ? 0 : slotCount),
      bytes_(static_cast<std::size_t>(slotCount_ + 1) * kClassRecordSize, ' ') {}

std::string_view ClassTable::Records() const {
  return std::string_view(bytes_.data(), bytes_.size()).substr(kClassRecordSize);
}

std::string_view ClassTable::ListText(int slot, int k) const {
  const std::size_t start = static_cast<std::size_t>(slot) * kClassRecordSize + (k - 1) * kClassTextWidth;
  return {bytes_.data() + start, kClassTextWidth};
}

std::string_view ClassTable::ClassText(int slot) const { return Trim(ListText(slot, kClassListText)); }

char* ClassTable::MutableRecord(int slot) {
  return bytes_.data() + static_cast<std::size_t>(slot) * kClassRecordSize;
}

std::optional<FileError> LoadClassList(const std::filesystem::path& path, ClassTable& table, int slotCount) {
  table = ClassTable(slotCount);
  std::size_t bytesRead = 0;
  if (auto error = ReadFilePrefix(path, table.MutableRecord(1),
                                  static_cast<std::size_t>(table.SlotCount()) * kClassRecordSize, bytesRead)) {
    table = ClassTable(slotCount);
    return error;
  }
  return std::nullopt;
}

std::optional<FileError> SaveClassList(const std::filesystem::path& path, const ClassTable& table) {
  if (auto reason = WriteFileAtomically(path, table.Records())) return FileError{PathText(path), *reason};
  return std::nullopt;
}

}  // namespace qv
