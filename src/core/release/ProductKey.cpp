// SPDX-License-Identifier: MIT
#include "ProductKey.h"

#include <functional>

#include "Release.h"

namespace qv {

std::vector<int> ProductSlots(const DrugTable& table) {
  std::vector<int> slots;
  // Stops before kVersionSlot or after the last slot, whichever comes first.
  for (int slot = 1; slot < kVersionSlot && slot <= table.SlotCount(); ++slot) {
    if (!IsEmptyRecord(table, slot)) slots.push_back(slot);
  }
  return slots;
}

ProductKey KeyOf(const DrugTable& table, int slot) {
  // The five texts are trimmed, but strength and pack count are taken as their stored text.
  return {table.Trimmed(slot, Field::TradeName), table.Trimmed(slot, Field::GenericName),
          table.Trimmed(slot, Field::ConcUnit),  table.Trimmed(slot, Field::DosageForm),
          table.Trimmed(slot, Field::PackUnit),  table.Text(slot, Field::Concentration),
          table.Text(slot, Field::PackCount)};
}

std::size_t ProductKeyHash::operator()(const ProductKey& key) const {
  std::size_t hash = 0;
  // Each step multiplies by 1000003 before xoring in the next part, so the same parts in another
  // order give another hash.
  for (std::string_view part : key) hash = hash * 1000003 ^ std::hash<std::string_view>{}(part);
  return hash;
}

std::string SerializedKey(const ProductKey& key) {
  std::string bytes;
  for (std::string_view part : key) {
    // Every part is at most a field wide (1000 bytes): two bytes hold its length.
    bytes += static_cast<char>(part.size() & 0xFF);
    bytes += static_cast<char>(part.size() >> 8);
    bytes += part;
  }
  return bytes;
}

}  // namespace qv
