// SPDX-License-Identifier: MIT
#include "DrugTable.h"

#include <algorithm>
#include <cstdint>

#include "../text/Text.h"

namespace qv {
namespace {

// An empty record: blank texts, zero numbers.
void FillEmptyRecord(char* record) {
  for (const auto& f : kDrugFields) {
    std::fill_n(record + f.offset, f.width, f.type == FieldType::Text ? ' ' : '\0');
  }
}

std::size_t FoldedWidth() {
  std::size_t width = 0;
  for (Field field : DrugTable::SearchIndex::kFoldedFields) width += Info(field).width;
  return width;
}

// The first eight order keys of a name, as one number: names that differ
// there are ordered by it alone.
std::uint64_t LeadingKeys(std::string_view name) {
  std::uint64_t keys = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    keys = keys << 8 | (i < name.size() ? ShownKey(static_cast<unsigned char>(name[i])) : 0);
  }
  return keys;
}

}  // namespace

DrugTable::DrugTable(int slotCount, Unfilled)
    : slotCount_(slotCount < 0 ? 0 : slotCount),
      bytes_(static_cast<std::size_t>(slotCount_ + 1) * kRecordSize),
      prices_(static_cast<std::size_t>(slotCount_ + 1), 0.0f) {
  FillEmptyRecord(MutableRecord(0));
}

DrugTable::DrugTable(int slotCount) : DrugTable(slotCount, Unfilled{}) { EmptyFrom(0); }

DrugTable DrugTable::ForLoading(int slotCount) { return DrugTable(slotCount, Unfilled{}); }

void DrugTable::EmptyFrom(std::size_t offset) {
  Changed(1 + static_cast<int>(offset / kRecordSize));
  const std::size_t end = static_cast<std::size_t>(slotCount_) * kRecordSize;
  char* slot1 = bytes_.data() + kRecordSize;
  const char* empty = bytes_.data();
  // The rest of a record cut short, then whole empty records copied from slot 0.
  for (; offset < end && offset % kRecordSize != 0; ++offset) slot1[offset] = empty[offset % kRecordSize];
  for (; offset < end; offset += kRecordSize) std::copy_n(empty, kRecordSize, slot1 + offset);
}

DrugTable::~DrugTable() = default;
DrugTable::DrugTable(DrugTable&&) noexcept = default;
DrugTable& DrugTable::operator=(DrugTable&&) noexcept = default;

std::string_view DrugTable::Record(int slot) const {
  return {bytes_.data() + static_cast<std::size_t>(slot) * kRecordSize, kRecordSize};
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

const std::vector<double>& DrugTable::PriceValues() const {
  if (!priceValues_) {
    auto values = std::make_unique<std::vector<double>>(prices_.size());
    for (std::size_t slot = 0; slot < prices_.size(); ++slot) (*values)[slot] = qv::PriceValue(prices_[slot]);
    priceValues_ = std::move(values);
  }
  return *priceValues_;
}

const std::unordered_map<std::string_view, int>& DrugTable::LastSlotOfName() const {
  if (!lastSlotOfName_) {
    auto names = std::make_unique<std::unordered_map<std::string_view, int>>();
    names->reserve(static_cast<std::size_t>(slotCount_));
    for (int slot = 1; slot <= slotCount_; ++slot) (*names)[Trimmed(slot, Field::TradeName)] = slot;
    lastSlotOfName_ = std::move(names);
  }
  return *lastSlotOfName_;
}

char* DrugTable::MutableRecord(int slot) {
  Changed(slot);
  return bytes_.data() + static_cast<std::size_t>(slot) * kRecordSize;
}

void DrugTable::Changed(int slot) {
  lastSlotOfName_.reset();
  if (!index_) return;
  index_->foldedSlots = std::min(index_->foldedSlots, slot);
  index_->rank.clear();
  index_->slotAtRank.clear();
}

void DrugTable::Restore() {
  priceValues_.reset();
  const int priceOffset = Info(Field::Price).offset;
  prices_[0] = ReadFloat32(Record(0).data() + priceOffset);
  for (int slot = 1; slot <= slotCount_; ++slot) {
    prices_[slot] = RestoredPrice(ReadFloat32(Record(slot).data() + priceOffset), slot);
  }
  versionOk_ = slotCount_ >= kVersionSlot && Concentration(kVersionSlot) == kDatabaseVersion;
}

void DrugTable::FoldSlotsBefore(int end) { FoldBefore(end); }

void DrugTable::FoldBefore(int end) const {
  const auto slots = static_cast<std::size_t>(slotCount_) + 1;
  if (!index_) {
    index_ = std::make_unique<SearchIndex>();
    index_->folded = LargeBuffer(slots * FoldedWidth());
    std::size_t start = 0;
    for (std::size_t k = 0; k < SearchIndex::kFoldedFields.size(); ++k) {
      index_->columnStart[k] = start;
      start += slots * Info(SearchIndex::kFoldedFields[k]).width;
    }
  }
  char* columns = index_->folded.data();
  for (int slot = index_->foldedSlots; slot < end && slot <= slotCount_; ++slot) {
    const char* record = Record(slot).data();
    for (std::size_t k = 0; k < SearchIndex::kFoldedFields.size(); ++k) {
      const auto& f = Info(SearchIndex::kFoldedFields[k]);
      FoldInto(record + f.offset, f.width, columns + index_->columnStart[k] + static_cast<std::size_t>(slot) * f.width);
    }
    index_->foldedSlots = slot + 1;
  }
}

const DrugTable::SearchIndex& DrugTable::Index() const {
  const int slots = slotCount_ + 1;
  if (index_ && index_->foldedSlots == slots && !index_->rank.empty()) return *index_;
  FoldBefore(slots);
  // Rank: the list's order (case ignored), equal names in slot order.
  struct Entry {
    std::uint64_t leadingKeys;
    int slot;
  };
  std::vector<std::string_view> names(static_cast<std::size_t>(slots));
  std::vector<Entry> order(static_cast<std::size_t>(slots));
  for (int slot = 0; slot < slots; ++slot) {
    names[slot] = Trimmed(slot, Field::TradeName);
    order[slot] = {LeadingKeys(names[slot]), slot};
  }
  std::sort(order.begin(), order.end(), [&](const Entry& a, const Entry& b) {
    if (a.leadingKeys != b.leadingKeys) return a.leadingKeys < b.leadingKeys;
    const int c = CompareShown(names[a.slot], names[b.slot]);
    return c != 0 ? c < 0 : a.slot < b.slot;
  });
  index_->rank.resize(static_cast<std::size_t>(slots));
  index_->slotAtRank.resize(static_cast<std::size_t>(slots));
  for (int i = 0; i < slots; ++i) {
    index_->rank[order[i].slot] = i;
    index_->slotAtRank[i] = order[i].slot;
  }
  return *index_;
}

const char* DrugTable::SearchIndex::Column(Field field) const {
  for (std::size_t k = 0; k < kFoldedFields.size(); ++k) {
    if (kFoldedFields[k] == field) return folded.data() + columnStart[k];
  }
  return nullptr;
}

std::string_view DrugTable::SearchIndex::Folded(Field field, int slot) const {
  const int width = Info(field).width;
  return {Column(field) + static_cast<std::size_t>(slot) * width, static_cast<std::size_t>(width)};
}

}  // namespace qv
