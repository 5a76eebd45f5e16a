#include "DrugTable.h"

#include <algorithm>
#include <numeric>

#include "../text/Text.h"

namespace qv {
namespace {

// An empty record: blank texts, zero numbers.
void FillEmptyRecord(char* record) {
  for (const auto& f : kDrugFields) {
    std::fill_n(record + f.offset, f.width, f.type == FieldType::Text ? ' ' : '\0');
  }
}

}  // namespace

DrugTable::DrugTable(int slotCount, Unfilled)
    : slotCount_(slotCount < 0 ? 0 : slotCount),
      bytes_(new char[static_cast<std::size_t>(slotCount_ + 1) * kRecordSize]),
      prices_(static_cast<std::size_t>(slotCount_ + 1), 0.0f) {
  FillEmptyRecord(MutableRecord(0));
}

DrugTable::DrugTable(int slotCount) : DrugTable(slotCount, Unfilled{}) { EmptyFrom(0); }

DrugTable DrugTable::ForLoading(int slotCount) { return DrugTable(slotCount, Unfilled{}); }

void DrugTable::EmptyFrom(std::size_t offset) {
  index_.reset();
  const std::size_t end = static_cast<std::size_t>(slotCount_) * kRecordSize;
  char* slot1 = MutableRecord(1);
  // The rest of a record cut short, then whole empty records copied from slot 0.
  for (; offset < end && offset % kRecordSize != 0; ++offset) slot1[offset] = bytes_[offset % kRecordSize];
  for (; offset < end; offset += kRecordSize) std::copy_n(bytes_.get(), kRecordSize, slot1 + offset);
}

DrugTable::~DrugTable() = default;
DrugTable::DrugTable(DrugTable&&) noexcept = default;
DrugTable& DrugTable::operator=(DrugTable&&) noexcept = default;

std::string_view DrugTable::Record(int slot) const {
  return {bytes_.get() + static_cast<std::size_t>(slot) * kRecordSize, kRecordSize};
}

std::string_view DrugTable::Text(int slot, Field field) const {
  const auto& f = Info(field);
  return Record(slot).substr(f.offset, f.width);
}

std::string_view DrugTable::Trimmed(int slot, Field field) const { return qv::Trim(Text(slot, field)); }

std::int16_t DrugTable::Int16(int slot, Field field) const {
  return ReadInt16(Record(slot).data() + Info(field).offset);
}

std::int64_t DrugTable::Raw64(int slot, Field field) const {
  return ReadRaw64(Record(slot).data() + Info(field).offset);
}

float DrugTable::Concentration(int slot) const {
  return ReadFloat32(Record(slot).data() + Info(Field::Concentration).offset);
}

double DrugTable::PriceValue(int slot) const { return Index().priceValue[slot]; }

char* DrugTable::MutableRecord(int slot) {
  index_.reset();
  return bytes_.get() + static_cast<std::size_t>(slot) * kRecordSize;
}

void DrugTable::Restore() {
  index_.reset();
  const int priceOffset = Info(Field::Price).offset;
  prices_[0] = ReadFloat32(Record(0).data() + priceOffset);
  for (int slot = 1; slot <= slotCount_; ++slot) {
    const double stored = ReadFloat32(Record(slot).data() + priceOffset);
    prices_[slot] = static_cast<float>(stored - PriceOffset(slot));
  }
  versionOk_ = slotCount_ >= kVersionSlot && Concentration(kVersionSlot) == kDatabaseVersion;
}

const DrugTable::SearchIndex& DrugTable::Index() const {
  if (index_) return *index_;
  auto index = std::make_unique<SearchIndex>();
  const std::size_t slots = static_cast<std::size_t>(slotCount_) + 1;
  for (std::size_t k = 0; k < SearchIndex::kFoldedFields.size(); ++k) {
    const auto& f = Info(SearchIndex::kFoldedFields[k]);
    auto& column = index->folded[k];
    column.resize(slots * f.width);
    for (std::size_t slot = 0; slot < slots; ++slot) {
      std::copy_n(bytes_.get() + slot * kRecordSize + f.offset, f.width, column.data() + slot * f.width);
    }
    FoldInPlace(column.data(), column.size());  // one call for the column, not one per byte
  }
  // Rank: the list's order (case ignored), equal names in slot order.
  std::vector<int> order(slots);
  std::iota(order.begin(), order.end(), 0);
  std::vector<std::string_view> names(slots);
  for (std::size_t slot = 0; slot < slots; ++slot) names[slot] = Trimmed(static_cast<int>(slot), Field::TradeName);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return CompareShown(names[a], names[b]) < 0; });
  index->rank.resize(slots);
  for (std::size_t i = 0; i < slots; ++i) index->rank[order[i]] = static_cast<int>(i);
  index->slotAtRank = std::move(order);
  index->lastSlotOfName.reserve(slots);
  for (std::size_t slot = 1; slot < slots; ++slot) index->lastSlotOfName[names[slot]] = static_cast<int>(slot);
  index->priceValue.resize(slots);
  for (std::size_t slot = 0; slot < slots; ++slot) index->priceValue[slot] = qv::PriceValue(prices_[slot]);
  index_ = std::move(index);
  return *index_;
}

const char* DrugTable::SearchIndex::Column(Field field) const {
  for (std::size_t k = 0; k < kFoldedFields.size(); ++k) {
    if (kFoldedFields[k] == field) return folded[k].data();
  }
  return nullptr;
}

std::string_view DrugTable::SearchIndex::Folded(Field field, int slot) const {
  const int width = Info(field).width;
  return {Column(field) + static_cast<std::size_t>(slot) * width, static_cast<std::size_t>(width)};
}

}  // namespace qv
