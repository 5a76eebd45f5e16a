// SPDX-License-Identifier: MIT
#include "DrugTable.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "../text/KeyWord.h"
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
    : slotCount_(slotCount < 0 ? 0 : slotCount), bytes_(static_cast<std::size_t>(slotCount_ + 1) * kRecordSize) {
  FillEmptyRecord(MutableRecord(0));
}

DrugTable::DrugTable(int slotCount, LargeBuffer bytes) : slotCount_(slotCount), bytes_(std::move(bytes)) {
  FillEmptyRecord(MutableRecord(0));
}

DrugTable::DrugTable(int slotCount) : DrugTable(slotCount, Unfilled{}) { EmptyFrom(0); }

DrugTable DrugTable::ForLoading(int slotCount) { return DrugTable(slotCount, Unfilled{}); }

DrugTable DrugTable::Sparse(int slotCount) {
  const int slots = slotCount < 0 ? 0 : slotCount;
  return DrugTable(slots, LargeBuffer::Zeroed(static_cast<std::size_t>(slots + 1) * kRecordSize));
}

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

// Slot 0 is never read from the file, so it holds no offset.
float DrugTable::Price(int slot) const {
  const float stored = ReadFloat32(Record(slot).data() + Info(Field::Price).offset);
  return slot == 0 ? stored : RestoredPrice(stored, slot);
}

float DrugTable::Concentration(int slot) const {
  return ReadFloat32(Record(slot).data() + Info(Field::Concentration).offset);
}

const std::vector<double>& DrugTable::PriceValues() const {
  if (!priceValues_) {
    auto values = std::make_unique<std::vector<double>>(static_cast<std::size_t>(slotCount_) + 1);
    for (int slot = 0; slot <= slotCount_; ++slot) (*values)[slot] = qv::PriceValue(Price(slot));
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
  priceValues_.reset();
  if (!index_ || slot > slotCount_) return;
  for (LargeBuffer& column : index_->columns_) column = LargeBuffer();
  index_->rank.clear();
  index_->slotAtRank.clear();
}

void DrugTable::Restore() {
  versionOk_ = slotCount_ >= kVersionSlot && Concentration(kVersionSlot) == kDatabaseVersion;
}

const DrugTable::SearchIndex& DrugTable::Index() const {
  if (!index_) {
    index_ = std::make_unique<SearchIndex>();
    index_->records_ = bytes_.data();
    index_->slotCount_ = slotCount_;
  }
  if (index_->rank.empty()) RankNames();
  return *index_;
}

// The list's order: the trimmed trade names by CompareShown, equal names in
// slot order. Each name is turned into its order keys once, so that the sort
// compares plain bytes, and mostly only two numbers of them.
void DrugTable::RankNames() const {
  const auto slots = static_cast<std::size_t>(slotCount_) + 1;
  struct Entry {
    std::uint64_t high, low;
    std::uint32_t keyStart, keyLength;
    int slot;
  };
  constexpr std::uint32_t kWordBytes = 16;
  std::string keys;
  keys.reserve(slots * 24);
  std::string& names = index_->names_;
  names.clear();
  names.reserve(slots * 24);
  index_->nameStart_.resize(slots + 1);
  std::vector<Entry> order(slots);
  for (std::size_t slot = 0; slot < slots; ++slot) {
    const std::string_view name = Trimmed(static_cast<int>(slot), Field::TradeName);
    index_->nameStart_[slot] = static_cast<std::uint32_t>(names.size());
    names.append(name);
    const auto start = static_cast<std::uint32_t>(keys.size());
    for (const char c : name) keys += static_cast<char>(ShownKey(static_cast<unsigned char>(c)));
    const std::string_view key = std::string_view(keys).substr(start);
    order[slot] = {KeyWord(key, 0), KeyWord(key, 8), start, static_cast<std::uint32_t>(key.size()),
                   static_cast<int>(slot)};
  }
  index_->nameStart_[slots] = static_cast<std::uint32_t>(names.size());
  auto keyOf = [&](const Entry& e) { return std::string_view(keys).substr(e.keyStart, e.keyLength); };
  std::sort(order.begin(), order.end(), [&](const Entry& a, const Entry& b) {
    if (a.high != b.high) return a.high < b.high;
    if (a.low != b.low) return a.low < b.low;
    if (a.keyLength > kWordBytes || b.keyLength > kWordBytes) {
      if (const int byKey = keyOf(a).compare(keyOf(b))) return byKey < 0;
    } else if (a.keyLength != b.keyLength) {
      return a.keyLength < b.keyLength;  // one key is the other and zeros
    }
    return a.slot < b.slot;
  });
  index_->rank.resize(slots);
  index_->slotAtRank.resize(slots);
  for (std::size_t i = 0; i < slots; ++i) {
    index_->rank[order[i].slot] = static_cast<int>(i);
    index_->slotAtRank[i] = order[i].slot;
  }
}

const char* DrugTable::SearchIndex::Column(Field field) const {
  const auto k =
      static_cast<std::size_t>(std::find(kFoldedFields.begin(), kFoldedFields.end(), field) - kFoldedFields.begin());
  if (k == kFoldedFields.size()) return nullptr;
  LargeBuffer& column = columns_[k];
  if (column.data() == nullptr) {
    const auto& f = Info(field);
    const auto slots = static_cast<std::size_t>(slotCount_) + 1;
    column = LargeBuffer(slots * f.width);
    for (std::size_t slot = 0; slot < slots; ++slot) {
      FoldInto(records_ + slot * kRecordSize + f.offset, f.width, column.data() + slot * f.width);
    }
  }
  return column.data();
}

std::string_view DrugTable::SearchIndex::Folded(Field field, int slot) const {
  const int width = Info(field).width;
  return {Column(field) + static_cast<std::size_t>(slot) * width, static_cast<std::size_t>(width)};
}

}  // namespace qv
