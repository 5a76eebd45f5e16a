// SPDX-License-Identifier: MIT
#include "ReleaseChanges.h"

#include <algorithm>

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

ReleaseChanges ChangesBetween(HistoryStore& store, std::int64_t from, std::int64_t to) {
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
