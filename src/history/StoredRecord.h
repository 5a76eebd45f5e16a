// SPDX-License-Identifier: MIT
#pragma once
// A drug record as the release history keeps it: every field but the price,
// texts without their trailing blanks (each after its length in two bytes),
// numbers as stored. The price is kept beside it, so a record whose price
// alone changed is kept once; and the record comes back byte for byte.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/data/DrugTable.h"

namespace qv {

std::string CompactRecord(std::string_view record);

// Writes the record back into `record` (kRecordSize bytes) with the price
// field holding `storedPrice` (its four bytes as stored). False when `compact`
// is not a record this program wrote.
bool ExpandRecord(std::string_view compact, std::uint32_t storedPrice, char* record);

// The four bytes of a record's price field, as stored, read as one number.
std::uint32_t StoredPriceBits(std::string_view record);

}  // namespace qv
