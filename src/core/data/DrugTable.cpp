// SPDX-License-Identifier: MIT
#include "DrugTable.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>

#include "../text/Text.h"

namespace qv {
namespace {

// An empty record: blank texts, zero numbers.
void FillEmptyRecord(char* record) {
  // Text fields get blanks and every other field gets zero bytes. Since the layout is packed, this
  // covers every byte of the record.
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
  // Slot 0 is made an empty record, which HoldsProduct compares against and which EmptyFrom copies
  // from. Every other slot keeps the bytes that the caller's buffer brought.
  FillEmptyRecord(MutableRecord(0));
}

// Every slot from 1 on is copied from the empty slot 0.
DrugTable::DrugTable(int slotCount) : DrugTable(slotCount, Unfilled{}) { EmptyFrom(0); }

DrugTable DrugTable::ForLoading(int slotCount) { return DrugTable(slotCount, Unfilled{}); }

DrugTable DrugTable::Sparse(int slotCount) {
  const int slots = slotCount < 0 ? 0 : slotCount;
  return DrugTable(slots, LargeBuffer::Zeroed(static_cast<std::size_t>(slots + 1) * kRecordSize));
}

void DrugTable::EmptyFrom(std::size_t offset) {
  // Clearing what was built before writing means that no cached rank, price or name refers to the
  // old bytes.
  Changed();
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
  // The view points into the table's own bytes. It stays valid while the table holds them,
  // including across a move.
  return {bytes_.data() + static_cast<std::size_t>(slot) * kRecordSize, kRecordSize};
}

bool DrugTable::HoldsProduct(int slot) const {
  // The whole record is compared byte for byte with the empty slot 0, so a record that differs
  // only in a Reserved field counts as a product.
  return slot >= 1 && slot < kVersionSlot && slot <= slotCount_ && Record(slot) != Record(0);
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
  // Slot 0 is returned as stored, without taking an offset off.
  return slot == 0 ? stored : RestoredPrice(stored, slot);
}

float DrugTable::Concentration(int slot) const {
  return ReadFloat32(Record(slot).data() + Info(Field::Concentration).offset);
}

const std::vector<double>& DrugTable::PriceValues() const {
  // The vector is built for slots 0..N on first use and kept until Changed() drops it.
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
    // When a name occurs more than once, later slots overwrite earlier ones, so the highest slot
    // wins. The keys are views into the table's bytes, which is why Changed() drops this map along
    // with them.
    for (int slot = 1; slot <= slotCount_; ++slot) (*names)[Trimmed(slot, Field::TradeName)] = slot;
    lastSlotOfName_ = std::move(names);
  }
  return *lastSlotOfName_;
}

char* DrugTable::MutableRecord(int slot) {
  // Asking for a writable record drops every cache, even if the caller then writes nothing.
  Changed();
  return bytes_.data() + static_cast<std::size_t>(slot) * kRecordSize;
}

void DrugTable::Changed() {
  lastSlotOfName_.reset();
  priceValues_.reset();
  index_.reset();
}

void DrugTable::Restore() {
  // A table with fewer than 12000 slots is never OK. The version must equal 1411 exactly, as a
  // float.
  versionOk_ = slotCount_ >= kVersionSlot && Concentration(kVersionSlot) == kDatabaseVersion;
}

// The list's order: the trimmed trade names by CompareShown, equal names in
// slot order.
const DrugTable::SearchIndex& DrugTable::Index() const {
  if (index_) return *index_;
  auto index = std::make_unique<SearchIndex>();
  // The index keeps a raw pointer to the records. It stays right because Changed() drops the index
  // whenever the bytes may change.
  index->records_ = bytes_.data();
  index->slotCount_ = slotCount_;
  const auto slots = static_cast<std::size_t>(slotCount_) + 1;
  std::vector<std::string_view> names(slots);
  for (std::size_t slot = 0; slot < slots; ++slot) names[slot] = Trimmed(static_cast<int>(slot), Field::TradeName);
  index->slotAtRank.resize(slots);
  std::iota(index->slotAtRank.begin(), index->slotAtRank.end(), 0);
  // Slot 0 is ranked too, so that rank and slotAtRank both have N + 1 entries. The stable sort
  // keeps equal names in slot order. For example, if slot 2's name sorts before slot 1's,
  // slotAtRank holds 2 before 1 and rank[2] < rank[1].
  std::stable_sort(index->slotAtRank.begin(), index->slotAtRank.end(),
                   [&](int a, int b) { return CompareShown(names[a], names[b]) < 0; });
  index->rank.resize(slots);
  // Each place is written back under its slot, which makes rank the inverse of slotAtRank.
  for (std::size_t place = 0; place < slots; ++place) index->rank[index->slotAtRank[place]] = static_cast<int>(place);
  index_ = std::move(index);
  return *index_;
}

const char* DrugTable::SearchIndex::Column(Field field) const {
  // The field's position in kFoldedFields picks its column. A field not in the list gives the
  // list's size, and with it null.
  const auto k =
      static_cast<std::size_t>(std::find(kFoldedFields.begin(), kFoldedFields.end(), field) - kFoldedFields.begin());
  if (k == kFoldedFields.size()) return nullptr;
  LargeBuffer& column = columns_[k];
  // A column without data has not been built yet. It is built on first use into the mutable
  // columns_, with slot n's folded bytes at n × width. InfoText alone takes 12001 × 1000 =
  // 12,001,000 bytes.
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
  // This is only for fields in kFoldedFields. The view covers the field's full folded width,
  // blanks included.
  const int width = Info(field).width;
  return {Column(field) + static_cast<std::size_t>(slot) * width, static_cast<std::size_t>(width)};
}

}  // namespace qv
