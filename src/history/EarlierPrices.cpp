// SPDX-License-Identifier: MIT
#include "EarlierPrices.h"

#include <system_error>

#include "ReleaseChanges.h"
#include "ReleaseInFolder.h"

namespace qv {

std::unordered_map<int, double> EarlierPricesOfReleaseInUse(const std::filesystem::path& historyFile,
                                                            const std::filesystem::path& dataFolder) {
  std::unordered_map<int, double> earlier;
  std::error_code ec;
  if (historyFile.empty() || !std::filesystem::exists(historyFile, ec)) return earlier;
  try {
    HistoryStore store = HistoryStore::OpenToRead(historyFile);
    const std::vector<RecordedRelease> releases = store.Releases();
    const auto [from, to] = DefaultChangePair(releases, RecordedReleaseIn(store, releases, dataFolder), historyFile);
    for (const PriceChange& change : ChangesBetween(store, from, to).diff.priceChanges) {
      earlier.emplace(change.newSlot, change.oldPrice);
    }
  } catch (const HistoryError&) {
    earlier.clear();  // the column stays blank; the history's own windows say why
  }
  return earlier;
}

}  // namespace qv
