// SPDX-License-Identifier: MIT
#pragma once
// The memory floor of a search: one plain pass over the bytes it has to look
// at, as fast as the C library can go: memchr for a byte that never occurs in
// a text column, std::find for a value that never occurs among numbers.

#include <span>
#include <vector>

#include "core/data/DrugRecord.h"
#include "core/data/DrugTable.h"

namespace qv::bench {

// Bytes a search reads: a text column (with a byte value absent from it) or
// an array of numbers.
struct FloorRange {
  std::span<const char> text;
  int absentByte = 0;
  std::span<const double> numbers;
};
using FloorRanges = std::vector<FloorRange>;

// The folded columns of `fields`, slots 1..N.
FloorRanges FoldedColumns(const DrugTable& table, const std::vector<Field>& fields);
// The price values of slots 1..N.
FloorRanges PriceValues(const DrugTable& table);

// One pass over every range; returns how many held their absent value (none).
int FloorPass(const FloorRanges& ranges);

}  // namespace qv::bench
