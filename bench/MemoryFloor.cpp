// SPDX-License-Identifier: MIT
#include "MemoryFloor.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qv::bench {
namespace {

// The value every price is taken never to equal, so std::find has to read the whole number range
// and FloorPass counts no find.
constexpr double kAbsentNumber = -1e300;

// Picks the lowest byte value that does not occur in the bytes, so memchr must read to the end;
// bytes holding 0 and 1 but not 2 give absentByte 2.
FloorRange TextRange(std::span<const char> bytes) {
  std::array<bool, 256> seen{};
  for (char c : bytes) seen[static_cast<unsigned char>(c)] = true;
  int absent = 0;
  while (absent < 255 && seen[absent]) ++absent;
  return {bytes, absent, {}};
}

}  // namespace

// Each column range starts one record width in, past slot 0, and spans SlotCount() records of that
// width.
FloorRanges FoldedColumns(const DrugTable& table, const std::vector<Field>& fields) {
  FloorRanges ranges;
  const auto& index = table.Index();
  for (Field field : fields) {
    const std::size_t width = Info(field).width;
    ranges.push_back(TextRange({index.Column(field) + width, static_cast<std::size_t>(table.SlotCount()) * width}));
  }
  return ranges;
}

FloorRanges PriceValues(const DrugTable& table) {
  const auto& values = table.PriceValues();
  // One range with no text and every price value after the first, so FloorPass runs only std::find
  // over it.
  return {{{}, 0, {values.data() + 1, values.size() - 1}}};
}

int FloorPass(const FloorRanges& ranges) {
  int found = 0;
  for (const auto& range : ranges) {
    // The empty check keeps memchr from being handed the data pointer of an empty span.
    if (!range.text.empty()) found += std::memchr(range.text.data(), range.absentByte, range.text.size()) != nullptr;
    found += std::find(range.numbers.begin(), range.numbers.end(), kAbsentNumber) != range.numbers.end();
  }
  return found;
}

}  // namespace qv::bench
