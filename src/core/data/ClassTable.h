// SPDX-License-Identifier: MIT
#pragma once
// The class list file, QorLists.5F100
// ====================================
// No header. Records of 600 bytes; record n (n = 1..2000) starts at byte
// (n - 1) * 600 and holds six blank-filled code page 1256 texts of 100 bytes.
// Only list text 5 (bytes 400..499) is used: a pharmacological class written
// as a path of levels separated by ".". A blank list text 5 holds no class.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "../os/FileError.h"

namespace qv {

inline constexpr int kClassSlots = 2000;
inline constexpr int kClassRecordSize = 600;
inline constexpr int kClassTextWidth = 100;
inline constexpr int kClassTextsPerRecord = 6;
inline constexpr int kClassListText = 5;
inline constexpr std::size_t kClassFileSize = std::size_t{kClassSlots} * kClassRecordSize;  // bytes of a whole file

class ClassTable {
 public:
  // Slots 1..slotCount (2000, as in the file, unless told), every text blank.
  ClassTable() : ClassTable(kClassSlots) {}
  explicit ClassTable(int slotCount);

  int SlotCount() const { return slotCount_; }

  // List text k (1..6) of slot n (1..SlotCount()), full width.
  std::string_view ListText(int slot, int k) const;
  // List text 5 of slot n, trimmed: the class, or empty for none.
  std::string_view ClassText(int slot) const;

  // Sets list text k (1..6) of slot n (1..SlotCount()) to `bytes`, blank-filled on
  // the right. False (and nothing written) when they do not fit its 100 bytes.
  bool SetListText(int slot, int k, std::string_view bytes);

  char* MutableRecord(int slot);  // slot 1..SlotCount()

 private:
  int slotCount_;
  std::vector<char> bytes_;  // slot 0 unused
};

// Reads records 1..slotCount (the program reads all 2000); a short file leaves
// the rest without class. A file that cannot be opened or read gives an error
// naming it and the reason, and leaves every slot without class.
[[nodiscard]] std::optional<FileError> LoadClassList(const std::filesystem::path& path, ClassTable& table,
                                                     int slotCount = kClassSlots);

// The bytes of the table's records as the file holds them, and writing them atomically.
std::string_view ClassListBytes(const ClassTable& table);
[[nodiscard]] std::optional<FileError> SaveClassList(const std::filesystem::path& path, const ClassTable& table);

}  // namespace qv
