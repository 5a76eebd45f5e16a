// SPDX-License-Identifier: MIT
#include "ReleaseChanges.h"

#include <algorithm>
#include <cstdlib>

#include "core/os/PathText.h"

namespace qv {
namespace {

// The slots, in each release, of the products that may have changed. The
// diff pairs a product's slots in slot order, the first of one release with
// the first of the other; a product whose pairs all hold the same record
// (every field but the price) and the same shown price, and that has as many
// slots in both, is unchanged and left out. Of every other product all its
// slots are kept, so that the diff pairs them as it would pair the whole
// releases.
std::pair<std::vector<int>, std::vector<int>> SlotsToCompare(const std::vector<ReleaseSlot>& before,
                                                             const std::vector<ReleaseSlot>& after) {
  struct Entry {
    std::int64_t product;
    int side;  // 0: before, 1: after
    const ReleaseSlot* slot;
  };
  std::vector<Entry> entries;
  entries.reserve(before.size() + after.size());
  for (const ReleaseSlot& slot : before) entries.push_back({slot.product, 0, &slot});
  for (const ReleaseSlot& slot : after) entries.push_back({slot.product, 1, &slot});
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.product != b.product) return a.product < b.product;
    if (a.side != b.side) return a.side < b.side;
    return a.slot->slot < b.slot->slot;
  });
  std::pair<std::vector<int>, std::vector<int>> slots;
  for (auto first = entries.begin(); first != entries.end();) {
    const auto end = std::find_if(first, entries.end(), [&](const Entry& e) { return e.product != first->product; });
    const auto middle = std::find_if(first, end, [](const Entry& e) { return e.side == 1; });
    const bool unchanged =
        middle - first == end - middle && std::equal(first, middle, middle, [](const Entry& a, const Entry& b) {
          return a.slot->record == b.slot->record && a.slot->price && b.slot->price && *a.slot->price == *b.slot->price;
        });
    if (!unchanged) {
      for (auto e = first; e != end; ++e) (e->side == 0 ? slots.first : slots.second).push_back(e->slot->slot);
    }
    first = end;
  }
  std::sort(slots.first.begin(), slots.first.end());
  std::sort(slots.second.begin(), slots.second.end());
  return slots;
}

// The slots of both, ascending, each once.
std::vector<int> Together(std::vector<int> slots, const std::vector<int>& more) {
  slots.insert(slots.end(), more.begin(), more.end());
  std::sort(slots.begin(), slots.end());
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  return slots;
}

// The slots of each release that the diff pairs with one of the other, ascending.
std::pair<std::vector<int>, std::vector<int>> SlotsPaired(const ReleaseDiff& diff) {
  std::pair<std::vector<int>, std::vector<int>> slots;
  for (const PriceChange& change : diff.priceChanges) {
    slots.first.push_back(change.oldSlot);
    slots.second.push_back(change.newSlot);
  }
  for (const FieldChanges& change : diff.otherChanges) {
    slots.first.push_back(change.oldSlot);
    slots.second.push_back(change.newSlot);
  }
  return {Together(std::move(slots.first), {}), Together(std::move(slots.second), {})};
}

// What the release holds in `slot`, one of `products` (ascending by slot).
const SlotProduct& InSlot(const std::vector<SlotProduct>& products, int slot) {
  return *std::lower_bound(products.begin(), products.end(), slot,
                           [](const SlotProduct& product, int wanted) { return product.slot < wanted; });
}

// Every pair the kept changes name is of one product in both releases: what
// does not agree was not kept by this program.
bool PairsAgree(const ReleaseDiff& diff, const std::vector<SlotProduct>& before,
                const std::vector<SlotProduct>& after) {
  const auto samePair = [&](int oldSlot, int newSlot) {
    return InSlot(before, oldSlot).product == InSlot(after, newSlot).product;
  };
  return std::all_of(diff.priceChanges.begin(), diff.priceChanges.end(),
                     [&](const PriceChange& c) { return samePair(c.oldSlot, c.newSlot); }) &&
         std::all_of(diff.otherChanges.begin(), diff.otherChanges.end(),
                     [&](const FieldChanges& c) { return samePair(c.oldSlot, c.newSlot); });
}

// The prices of the slots each price change names, as the diff gives them.
void FillPrices(ReleaseDiff& diff, const std::vector<SlotProduct>& before, const std::vector<SlotProduct>& after) {
  for (PriceChange& change : diff.priceChanges) {
    change.oldPrice = InSlot(before, change.oldSlot).price;
    change.newPrice = InSlot(after, change.newSlot).price;
  }
}

}  // namespace

std::size_t PlaceOfRelease(const std::vector<RecordedRelease>& releases, std::int64_t id,
                           const std::filesystem::path& file) {
  for (std::size_t i = 0; i < releases.size(); ++i) {
    if (releases[i].id == id) return i;
  }
  throw HistoryError(PathText(file) + ": no release " + std::to_string(id) + " is recorded");
}

std::pair<std::int64_t, std::int64_t> DefaultChangePair(const std::vector<RecordedRelease>& releases,
                                                        std::optional<std::int64_t> inUse,
                                                        const std::filesystem::path& file) {
  if (!inUse) throw HistoryError(PathText(file) + ": the release in use is not recorded; name two releases");
  const std::size_t place = PlaceOfRelease(releases, *inUse, file);
  if (place == 0) throw HistoryError(PathText(file) + ": no release is recorded before the one in use");
  return {releases[place - 1].id, *inUse};
}

std::string ShownDate(const std::string& isoDate) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (isoDate.size() != 10) return isoDate;
  const int month = std::atoi(isoDate.substr(5, 2).c_str());
  const int day = std::atoi(isoDate.substr(8, 2).c_str());
  if (month < 1 || month > 12 || day < 1) return isoDate;
  return std::to_string(day) + " " + kMonths[month - 1] + " " + isoDate.substr(0, 4);
}

std::string ChangesTitle(const RecordedRelease& from, const RecordedRelease& to) {
  return "Prices of " + ShownDate(to.facts.dataDate) + " against " + ShownDate(from.facts.dataDate);
}

ReleaseChanges ChangesBetween(HistoryStore& store, std::int64_t from, std::int64_t to, OlderRecords older) {
  if (std::optional<ReleaseDiff> kept = store.KeptChanges(from, to)) {
    const std::vector<RecordedRelease> releases = store.Releases();
    const auto [beforePaired, afterPaired] = SlotsPaired(*kept);
    const std::vector<int> beforeSlots =
        Together(older == OlderRecords::Named ? beforePaired : std::vector<int>{}, kept->removed);
    const std::vector<int> afterSlots = Together(afterPaired, kept->added);
    ReleaseChanges changes{releases[PlaceOfRelease(releases, from, store.File())],
                           releases[PlaceOfRelease(releases, to, store.File())], DrugTable::Sparse(kFileSlots),
                           DrugTable::Sparse(kFileSlots), std::move(*kept)};
    const auto beforeProducts = store.ProductsIn(from, beforePaired);
    const auto afterProducts = store.ProductsIn(to, afterPaired);
    if (beforeProducts && afterProducts && PairsAgree(changes.diff, *beforeProducts, *afterProducts) &&
        store.FillSlots(from, beforeSlots, changes.before) && store.FillSlots(to, afterSlots, changes.after)) {
      FillPrices(changes.diff, *beforeProducts, *afterProducts);
      return changes;
    }
  }
  return ComputedChanges(store, from, to);
}

ReleaseChanges ChangesBetween(HistoryStore& store, std::int64_t from, std::int64_t to) {
  return ChangesBetween(store, from, to, OlderRecords::Named);
}

ReleaseChanges ComputedChanges(HistoryStore& store, std::int64_t from, std::int64_t to) {
  const std::vector<RecordedRelease> releases = store.Releases();
  const auto [beforeSlots, afterSlots] = SlotsToCompare(store.SlotsOf(from), store.SlotsOf(to));
  ReleaseChanges changes{releases[PlaceOfRelease(releases, from, store.File())],
                         releases[PlaceOfRelease(releases, to, store.File())],
                         DrugTable(kFileSlots),
                         DrugTable(kFileSlots),
                         {}};
  if (!store.FillSlots(from, beforeSlots, changes.before) || !store.FillSlots(to, afterSlots, changes.after)) {
    throw HistoryError(PathText(store.File()) + ": the releases' products cannot be read back");
  }
  changes.diff = DiffReleases(changes.before, changes.after);
  return changes;
}

}  // namespace qv
