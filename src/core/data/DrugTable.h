// SPDX-License-Identifier: MIT
#pragma once
// The drug table: slots 0..N of drug records, slot n holding record n of the
// file. Slot 0 is never loaded and stays an empty record. Text fields are kept
// at full width, as stored; Price is held restored (the file's offset taken
// off). The table is filled once and then only read.
//
// For the searches the table also keeps, built on first use, a letter-case
// folded copy of every searched text field (one contiguous column per field,
// so a search runs over plain memory) and each slot's rank in the result
// list's order, so that sorting a result is sorting integers. The price
// values and the trade-name lookup are built on their own first use, so a
// program that only shows a card builds none of these. A table and what it
// builds are used by one thread at a time.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "../os/LargeBuffer.h"
#include "DrugRecord.h"

namespace qv {

class DrugTable {
 public:
  // Slots 0..slotCount, every one an empty record (blank texts, zero numbers).
  explicit DrugTable(int slotCount = kFileSlots);
  // Slots 0..slotCount for a loader that writes slots 1..N itself: only slot 0
  // is an empty record; the loader reads over the rest and then calls
  // EmptyFrom() for whatever it did not read.
  static DrugTable ForLoading(int slotCount);
  ~DrugTable();
  DrugTable(DrugTable&&) noexcept;
  DrugTable& operator=(DrugTable&&) noexcept;

  int SlotCount() const { return slotCount_; }
  bool HasSlot(int slot) const { return slot >= 0 && slot <= slotCount_; }

  // The record's bytes as stored in the file (Price in its stored form).
  std::string_view Record(int slot) const;
  std::string_view Text(int slot, Field field) const;  // full width
  std::string_view Trimmed(int slot, Field field) const;
  std::int16_t Int16(int slot, Field field) const;
  std::int64_t Raw64(int slot, Field field) const;
  float Price(int slot) const { return prices_[slot]; }  // restored
  float Concentration(int slot) const;
  // The price value of every slot (see qv::PriceValue), made on first use.
  const std::vector<double>& PriceValues() const;
  double PriceValue(int slot) const { return PriceValues()[slot]; }
  // The highest slot of every trimmed trade name, made on first use.
  const std::unordered_map<std::string_view, int>& LastSlotOfName() const;

  // Set by the loader when the version record holds 1411.
  bool DbVersionOk() const { return versionOk_; }

  // Filling: write record bytes (stored form), then call Restore() once.
  char* MutableRecord(int slot);
  // Makes every byte from `offset` (counted from the start of slot 1) to the
  // end of the table that of an empty record.
  void EmptyFrom(std::size_t offset);
  // Folds the searched fields of the slots before `end` that are not folded
  // yet into the search columns. A loader calls it after each part it reads,
  // while those records are still in the cache; Index() folds the rest.
  void FoldSlotsBefore(int end);
  // Restores every price from its stored form and sets DbVersionOk.
  void Restore();

  // Search support, built on first use.
  struct SearchIndex;
  const SearchIndex& Index() const;

 private:
  int slotCount_;
  struct Unfilled {};
  DrugTable(int slotCount, Unfilled);
  // Slots from `slot` on have new bytes: what was built from them goes.
  void Changed(int slot);
  void FoldBefore(int end) const;

  LargeBuffer bytes_;  // not zeroed first: every byte is written once
  std::vector<float> prices_;
  bool versionOk_ = false;
  mutable std::unique_ptr<SearchIndex> index_;
  mutable std::unique_ptr<std::vector<double>> priceValues_;
  mutable std::unique_ptr<std::unordered_map<std::string_view, int>> lastSlotOfName_;
};

// Folded copies of the searched fields and the list ranks.
struct DrugTable::SearchIndex {
  static constexpr std::array<Field, 7> kFoldedFields = {
      Field::TradeName, Field::GenericName, Field::Company, Field::SecondCompany,
      Field::PharmClass, Field::InfoText, Field::DosageForm};

  // The columns one after another, each (N+1) * width bytes, slot 0 first.
  LargeBuffer folded;
  std::array<std::size_t, kFoldedFields.size()> columnStart{};
  int foldedSlots = 0;           // slots 0..foldedSlots-1 are folded
  std::vector<int> rank;         // rank[slot]: place of the trimmed trade name in list order
  std::vector<int> slotAtRank;   // the inverse of rank

  // The folded column of a field (slot 0 first); null for a field not folded.
  const char* Column(Field field) const;
  std::string_view Folded(Field field, int slot) const;
};

}  // namespace qv
