// SPDX-License-Identifier: MIT
#pragma once
// The changes between two releases as the release history keeps them: the
// diff's entries, in its order, as one block of bytes (docs/data-files.md),
// read back exactly as written or not at all. The prices of a price change
// are left out: they are those of the slots it names.

#include <optional>
#include <string>
#include <string_view>

#include "core/release/ReleaseDiff.h"

namespace qv {

std::string CompactChanges(const ReleaseDiff& diff);

// The diff `compact` holds, its price changes without their prices; none when it is not a block this program wrote
// (cut short, too long, a slot or a field out of range).
std::optional<ReleaseDiff> ExpandChanges(std::string_view compact);

}  // namespace qv
