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

// Orders items by their `high` word, equal ones kept in the order they come:
// one counting pass per byte, from the lowest to the highest, each skipped
// when every item has the same byte there. Far fewer steps than comparing
// pairs, whose outcome a processor cannot guess.
template <typename Item>
void SortByHighWord(std::vector<Item>& items) {
  if (items.size() < 2) return;
  std::array<std::array<std::uint32_t, 256>, 8> counts{};
  for (const Item& item : items) {
    for (int b = 0; b < 8; ++b) ++counts[b][(item.high >> (8 * b)) & 0xFF];
  }
  std::vector<Item> sorted(items.size());
  for (int b = 0; b < 8; ++b) {
    auto& count = counts[b];
    if (count[(items.front().high >> (8 * b)) & 0xFF] == items.size()) continue;
    std::uint32_t before = 0;
    for (std::uint32_t& n : count) before += std::exchange(n, before);
    for (const Item& item : items) sorted[count[(item.high >> (8 * b)) & 0xFF]++] = item;
    items.swap(sorted);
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
  // Names gathered from the slots before `slot` still hold while the ranks
  // are not made: a loader blanks the slots past the end of a short file.
  if (index_->rank.empty() && slot >= index_->gathered_) {
    for (std::size_t k = 1; k < index_->columns_.size(); ++k) index_->columns_[k] = LargeBuffer();
    return;
  }
  index_->Forget();
}

void DrugTable::SearchIndex::Forget() {
  for (LargeBuffer& column : columns_) column = LargeBuffer();
  rank.clear();
  slotAtRank.clear();
  names_.clear();
  nameStart_.assign(1, 0);
  order_.clear();
  gathered_ = 0;
}

void DrugTable::Restore() {
  versionOk_ = slotCount_ >= kVersionSlot && Concentration(kVersionSlot) == kDatabaseVersion;
}

const DrugTable::SearchIndex& DrugTable::Index() const {
  if (!index_ || index_->rank.empty()) RankNames();
  return *index_;
}

void DrugTable::GatherTradeNames(int endSlot) const {
  if (!index_) {
    index_ = std::make_unique<SearchIndex>();
    index_->records_ = bytes_.data();
    index_->slotCount_ = slotCount_;
    index_->nameStart_.assign(1, 0);
  }
  SearchIndex& index = *index_;
  const auto slots = static_cast<std::size_t>(slotCount_) + 1;
  constexpr std::size_t kWidth = Info(Field::TradeName).width;
  static_assert(Info(Field::TradeName).offset == 0);
  LargeBuffer& column = index.columns_[0];
  if (index.gathered_ == 0) {
    column = LargeBuffer(slots * kWidth);
    index.names_.reserve(slots * 24);
    index.nameStart_.reserve(slots + 1);
    index.order_.reserve(slots);
  }
  endSlot = std::min(endSlot, slotCount_ + 1);
  const auto& shownKeys = ShownKeys();
  for (int slot = index.gathered_; slot < endSlot; ++slot) {
    const char* field = bytes_.data() + static_cast<std::size_t>(slot) * kRecordSize;
    FoldInto(field, kWidth, column.data() + static_cast<std::size_t>(slot) * kWidth);
    const std::string_view name = qv::Trim({field, kWidth});
    index.names_.append(name);
    index.nameStart_.push_back(static_cast<std::uint32_t>(index.names_.size()));
    std::array<char, 16> key{};
    const std::size_t keyed = std::min(name.size(), key.size());
    for (std::size_t i = 0; i < keyed; ++i) key[i] = static_cast<char>(shownKeys[static_cast<unsigned char>(name[i])]);
    const std::string_view start(key.data(), keyed);
    index.order_.push_back({KeyWord(start, 0), KeyWord(start, 8), static_cast<std::uint32_t>(name.size()), slot});
  }
  index.gathered_ = std::max(index.gathered_, endSlot);
}

// The list's order: the trimmed trade names by CompareShown, equal names in
// slot order. The sort compares the names' order keys, mostly only two
// numbers of them, and whole names only where sixteen bytes do not decide.
void DrugTable::RankNames() const {
  GatherTradeNames(slotCount_ + 1);
  SearchIndex& index = *index_;
  auto byKeys = [&](const SearchIndex::NameOrder& a, const SearchIndex::NameOrder& b) {
    if (a.high != b.high) return a.high < b.high;
    if (a.low != b.low) return a.low < b.low;
    constexpr std::uint32_t kWordBytes = 16;
    if (a.length > kWordBytes || b.length > kWordBytes) {
      if (const int byName = CompareShown(index.TradeName(a.slot), index.TradeName(b.slot))) return byName < 0;
    } else if (a.length != b.length) {
      return a.length < b.length;  // one key is the other and zeros
    }
    return a.slot < b.slot;
  };
  // By the first eight bytes of the keys, then each run that shares them by the rest.
  auto& order = index.order_;
  SortByHighWord(order);
  for (auto run = order.begin(); run != order.end();) {
    const auto end = std::find_if(run, order.end(), [&](const auto& item) { return item.high != run->high; });
    if (end - run > 1) std::sort(run, end, byKeys);
    run = end;
  }
  const std::size_t slots = index.order_.size();
  index.rank.resize(slots);
  index.slotAtRank.resize(slots);
  for (std::size_t i = 0; i < slots; ++i) {
    index.rank[index.order_[i].slot] = static_cast<int>(i);
    index.slotAtRank[i] = index.order_[i].slot;
  }
  std::vector<SearchIndex::NameOrder>().swap(index.order_);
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
