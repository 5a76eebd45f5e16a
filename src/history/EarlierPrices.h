// SPDX-License-Identifier: MIT
#pragma once
// What the products of the release in use cost in the release before it: the
// price comparison's column "Was".

#include <filesystem>
#include <unordered_map>

namespace qv {

// By slot of the release in use (the files of `dataFolder`): the price its
// product had in the recorded release listed just before the release in use,
// for the products whose price has changed since; products are paired as the
// diff pairs them. Empty when the history cannot say (missing, unreadable,
// fewer than two releases, the release in use not recorded). Never throws.
std::unordered_map<int, double> EarlierPricesOfReleaseInUse(const std::filesystem::path& historyFile,
                                                            const std::filesystem::path& dataFolder);

}  // namespace qv
