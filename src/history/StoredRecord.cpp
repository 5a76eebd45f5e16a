// SPDX-License-Identifier: MIT
#include "StoredRecord.h"

#include <cstring>

namespace qv {
namespace {

// The price field's offset is looked up in kDrugFields through Info.
const FieldInfo& PriceField() { return Info(Field::Price); }

}  // namespace

// Fields go in kDrugFields order, with the price skipped. A text field is cut to its trailing
// blanks and preceded by its length, low byte first. For example, "ABC" followed by 27 blanks in a
// 30-byte field becomes 03 00 'A' 'B' 'C'.
std::string CompactRecord(std::string_view record) {
  std::string compact;
  compact.reserve(512);
  for (const auto& info : kDrugFields) {
    if (info.field == Field::Price) continue;
    std::string_view bytes = record.substr(static_cast<std::size_t>(info.offset), static_cast<std::size_t>(info.width));
    if (info.type != FieldType::Text) {
      compact += bytes;
      continue;
    }
    while (!bytes.empty() && bytes.back() == ' ') bytes.remove_suffix(1);
    compact += static_cast<char>(bytes.size() & 0xFF);
    compact += static_cast<char>(bytes.size() >> 8);
    compact += bytes;
  }
  return compact;
}

bool ExpandRecord(std::string_view compact, std::uint32_t storedPrice, char* record) {
  std::size_t at = 0;
  for (const auto& info : kDrugFields) {
    char* field = record + info.offset;
    const auto width = static_cast<std::size_t>(info.width);
    if (info.field == Field::Price) {
      for (int i = 0; i < 4; ++i) field[i] = static_cast<char>((storedPrice >> (8 * i)) & 0xFF);
      continue;
    }
    // Fields are read in the order CompactRecord wrote them. A text field is padded back to its
    // width with blanks, and a length greater than the width means the block is not ours.
    std::size_t size = width;
    if (info.type == FieldType::Text) {
      if (compact.size() - at < 2) return false;
      size = static_cast<unsigned char>(compact[at]) |
             static_cast<std::size_t>(static_cast<unsigned char>(compact[at + 1])) << 8;
      at += 2;
      if (size > width) return false;
    }
    // at never exceeds compact.size(), so this subtraction cannot wrap around.
    if (compact.size() - at < size) return false;
    std::memcpy(field, compact.data() + at, size);
    std::memset(field + size, ' ', width - size);
    at += size;
  }
  // Bytes left over also mean the block is not a record this program wrote.
  return at == compact.size();
}

// The bytes are read low byte first, the same order ExpandRecord writes them back in.
std::uint32_t StoredPriceBits(std::string_view record) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) {
    bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(record[PriceField().offset + i])) << (8 * i);
  }
  return bits;
}

}  // namespace qv
