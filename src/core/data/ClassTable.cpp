// SPDX-License-Identifier: MIT
#include "ClassTable.h"

#include <algorithm>

#include "../os/AtomicFile.h"
#include "../os/ReadFilePrefix.h"
#include "../text/Text.h"

namespace qv {

// A negative count is clamped to 0. The buffer holds slotCount + 1 blank records because slot 0 is
// unused, which lets slot n sit at n * 600.
ClassTable::ClassTable(int slotCount)
    : slotCount_(slotCount < 0 ? 0 : slotCount),
      bytes_(static_cast<std::size_t>(slotCount_ + 1) * kClassRecordSize, ' ') {}

std::string_view ClassTable::ListText(int slot, int k) const {
  // For example, slot 2 with k = 5 starts at 2*600 + 4*100 = 1600.
  const std::size_t start = static_cast<std::size_t>(slot) * kClassRecordSize + (k - 1) * kClassTextWidth;
  return {bytes_.data() + start, kClassTextWidth};
}

std::string_view ClassTable::ClassText(int slot) const { return Trim(ListText(slot, kClassListText)); }

bool ClassTable::SetListText(int slot, int k, std::string_view bytes) {
  // Text longer than 100 bytes is refused, and nothing is written.
  if (bytes.size() > static_cast<std::size_t>(kClassTextWidth)) return false;
  char* text = MutableRecord(slot) + (k - 1) * kClassTextWidth;
  // Copies the bytes and blank-fills the rest of the width. For example, 30 bytes are followed by
  // 70 blanks.
  std::fill_n(std::copy(bytes.begin(), bytes.end(), text), kClassTextWidth - bytes.size(), ' ');
  return true;
}

char* ClassTable::MutableRecord(int slot) {
  return bytes_.data() + static_cast<std::size_t>(slot) * kClassRecordSize;
}

std::optional<FileError> LoadClassList(const std::filesystem::path& path, ClassTable& table, int slotCount) {
  // Resetting first means that slots past the end of a short file stay blank.
  table = ClassTable(slotCount);
  std::size_t bytesRead = 0;
  // Reads straight into slot 1 onward, up to SlotCount * 600 bytes, so file record n lands in slot
  // n.
  if (auto error = ReadFilePrefix(path, table.MutableRecord(1),
                                  static_cast<std::size_t>(table.SlotCount()) * kClassRecordSize, bytesRead)) {
    // Resetting again on failure drops any partly read records, leaving every slot without a
    // class.
    table = ClassTable(slotCount);
    return error;
  }
  return std::nullopt;
}

std::string_view ClassListBytes(const ClassTable& table) {
  // Starts at slot 1's first byte and spans every record, leaving out the unused slot 0, which is
  // the file's layout.
  return {table.ListText(1, 1).data(), static_cast<std::size_t>(table.SlotCount()) * kClassRecordSize};
}

std::optional<FileError> SaveClassList(const std::filesystem::path& path, const ClassTable& table) {
  return WriteFileAtomically(path, ClassListBytes(table));
}

}  // namespace qv
