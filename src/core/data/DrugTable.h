// SPDX-License-Identifier: MIT
#pragma once
// The drug table: slots 0..N of drug records, slot n holding record n of the
// file. Slot 0 is never loaded and stays an empty record. Text fields are kept
// at full width, as stored; Price is given restored (the file's offset taken
// off), read from the record when asked for. The table is filled once and then only read.
//
// For the searches the table also keeps a letter-case folded copy of each
// searched text field (one contiguous column per field, so a search runs over
// plain memory), each folded on the first search of its field, and each slot's
// rank in the result list's order, so that sorting a result is sorting
// integers. The price values and the trade-name lookup are built on their own
// first use, so a program that only shows a card builds none of these, and a
// search of the trade name never folds the information sheets. A table and
// what it builds are used by one thread at a time.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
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
  // Slots 0..slotCount for a reader of a few slots it writes itself: slot 0
  // is an empty record, every other slot all zero bytes until written, and
  // the memory of a slot never written is never touched. Only the slots
  // written are to be read.
  static DrugTable Sparse(int slotCount);
  ~DrugTable();
  DrugTable(DrugTable&&) noexcept;
  DrugTable& operator=(DrugTable&&) noexcept;

  int SlotCount() const { return slotCount_; }
  bool HasSlot(int slot) const { return slot >= 0 && slot <= slotCount_; }
  // Whether `slot` holds a product: one of the drug slots 1..11999 (the
  // version record is none) whose record is not the empty one.
  bool HoldsProduct(int slot) const;

  // The record's bytes as stored in the file (Price in its stored form).
  std::string_view Record(int slot) const;
  std::string_view Text(int slot, Field field) const;  // full width
  std::string_view Trimmed(int slot, Field field) const;
  std::int16_t Int16(int slot, Field field) const;
  std::int64_t Raw64(int slot, Field field) const;
  float Price(int slot) const;  // restored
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
  // Sets DbVersionOk once the records are written.
  void Restore();

  // Search support: the list ranks are built on the first call, each folded
  // column on its field's first search.
  struct SearchIndex;
  const SearchIndex& Index() const;

 private:
  int slotCount_;
  struct Unfilled {};
  DrugTable(int slotCount, Unfilled);
  DrugTable(int slotCount, LargeBuffer bytes);
  // New bytes: what was built from the records goes.
  void Changed();

  LargeBuffer bytes_;  // not zeroed first: every byte is written once
  bool versionOk_ = false;
  mutable std::unique_ptr<SearchIndex> index_;
  mutable std::unique_ptr<std::vector<double>> priceValues_;
  mutable std::unique_ptr<std::unordered_map<std::string_view, int>> lastSlotOfName_;
};

// Folded copies of the searched fields and the list ranks.
struct DrugTable::SearchIndex {
  static constexpr std::array<Field, 7> kFoldedFields = {Field::TradeName,     Field::GenericName, Field::Company,
                                                         Field::SecondCompany, Field::PharmClass,  Field::InfoText,
                                                         Field::DosageForm};

  std::vector<int> rank;        // rank[slot]: place of the trimmed trade name in list order
  std::vector<int> slotAtRank;  // the inverse of rank

  // The folded column of a field, (N+1) * width bytes, slot 0 first, folded
  // on its first use; null for a field not folded.
  const char* Column(Field field) const;
  std::string_view Folded(Field field, int slot) const;

 private:
  friend class DrugTable;
  // The table's records (a move of the table leaves them in place) and its last slot.
  const char* records_ = nullptr;
  int slotCount_ = 0;
  mutable std::array<LargeBuffer, kFoldedFields.size()> columns_;
};

}  // namespace qv
