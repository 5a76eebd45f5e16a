// SPDX-License-Identifier: MIT
#pragma once
// What the products of the release in use cost in the release before it: the
// price comparison's column "Was".

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "HistoryStore.h"

namespace qv {

// By slot of the release in use (`inUse`, one of `releases`): the price its
// product had in the release listed just before it, for the products whose
// price has changed since; products are paired as the diff pairs them. Empty
// when there is no such release. Throws HistoryError when the history cannot
// be read.
std::unordered_map<int, double> EarlierPricesOf(HistoryStore& store, const std::vector<RecordedRelease>& releases,
                                                std::optional<std::int64_t> inUse);

}  // namespace qv
