// SPDX-License-Identifier: MIT
// The diff of two small releases of the drug database, from bytes that are
// anything at all: the old release is the bytes loaded as QVB.Dll (as many
// slots as they hold records), the new one the same records moved to other
// slots, with a few bytes changed where the input says, so that most
// products pair up and some differ. The diff names only products of its own
// side, each once; the diff the other way round is its mirror; a release
// compared with itself has no change.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"
#include "core/release/Release.h"
#include "core/release/ReleaseDiff.h"

namespace {

using namespace qv;

constexpr int kEdits = 4;

std::uint8_t InputByte(std::string_view input, std::size_t k) {
  return input.empty() ? 0 : static_cast<std::uint8_t>(input[k % input.size()]);
}

// Slot s of `before` goes to slot (s + shift) of one more slot, counted round;
// its price is stored again with the new slot's offset, as a new release would
// store it. Then each edit flips a bit of one field of one record.
DrugTable NewRelease(const DrugTable& before, std::string_view input) {
  const int slots = before.SlotCount() + 1;
  DrugTable after(slots);
  const int shift = InputByte(input, 0);
  for (int slot = 1; slot <= before.SlotCount(); ++slot) {
    const int moved = 1 + (slot - 1 + shift) % slots;
    char* record = after.MutableRecord(moved);
    before.Record(slot).copy(record, kRecordSize);
    WriteNumberField(record, Field::Price, StoredPrice(before.Price(slot), moved));
  }
  for (int e = 0; e < kEdits; ++e) {
    const auto& field = kDrugFields[InputByte(input, 3 * e + 1) % kDrugFields.size()];
    char* record = after.MutableRecord(1 + InputByte(input, 3 * e + 2) % slots);
    record[field.offset + InputByte(input, 3 * e + 3) % field.width] ^= static_cast<char>(1 << e);
  }
  after.Restore();
  return after;
}

std::set<int> Distinct(const std::vector<int>& slots) { return {slots.begin(), slots.end()}; }

// Every slot a product of its side, named once in its own list.
void CheckSides(const ReleaseDiff& diff, const DrugTable& before, const DrugTable& after) {
  const auto isProduct = [](const DrugTable& table, int slot) {
    return slot >= 1 && slot <= table.SlotCount() && slot < kVersionSlot && !IsEmptyRecord(table, slot);
  };
  for (int slot : diff.added) FUZZ_CHECK(isProduct(after, slot));
  for (int slot : diff.removed) FUZZ_CHECK(isProduct(before, slot));
  FUZZ_CHECK(Distinct(diff.added).size() == diff.added.size());
  FUZZ_CHECK(Distinct(diff.removed).size() == diff.removed.size());
  const std::set<int> added = Distinct(diff.added);
  const std::set<int> removed = Distinct(diff.removed);
  for (const auto& change : diff.priceChanges) {
    FUZZ_CHECK(isProduct(before, change.oldSlot) && isProduct(after, change.newSlot));
    FUZZ_CHECK(!removed.count(change.oldSlot) && !added.count(change.newSlot));
    if (const auto percent = PriceChangePercent(change)) FUZZ_CHECK(std::isfinite(*percent));
  }
  for (const auto& change : diff.otherChanges) {
    FUZZ_CHECK(isProduct(before, change.oldSlot) && isProduct(after, change.newSlot));
    FUZZ_CHECK(!removed.count(change.oldSlot) && !added.count(change.newSlot));
    FUZZ_CHECK(!change.fields.empty());
  }
  FUZZ_CHECK(DiffSummary(diff).starts_with(std::to_string(diff.added.size()) + " added"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::AsText(data, size);
  DrugTable before(0);
  FUZZ_CHECK(!LoadDrugDatabase(fuzz::WriteScratchFile(kDrugFileName, input), before, TableUse::Records,
                               fuzz::RecordsIn(size, kRecordSize, 1, kFileSlots)));
  const DrugTable after = NewRelease(before, input);

  const ReleaseDiff diff = DiffReleases(before, after);
  CheckSides(diff, before, after);
  const ReleaseDiff back = DiffReleases(after, before);
  CheckSides(back, after, before);
  FUZZ_CHECK(Distinct(back.added) == Distinct(diff.removed) && Distinct(back.removed) == Distinct(diff.added));
  FUZZ_CHECK(back.priceChanges.size() == diff.priceChanges.size());
  FUZZ_CHECK(back.otherChanges.size() == diff.otherChanges.size());

  const ReleaseDiff same = DiffReleases(before, before);
  FUZZ_CHECK(same.added.empty() && same.removed.empty() && same.priceChanges.empty() && same.otherChanges.empty());
  return 0;
}
