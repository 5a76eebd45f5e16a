// SPDX-License-Identifier: MIT
#pragma once
// A product's identity across releases, which slots do not give: its trimmed
// trade name, international name, strength unit, dosage form and pack unit,
// and its strength and pack count as stored. The diff of two releases and the
// release history both know a product by it.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "../data/DrugTable.h"

namespace qv {

// Views into the record of one slot; valid while the table lives.
using ProductKey = std::array<std::string_view, 7>;

// The slots that hold products: 1..11999 without the empty records; the
// version record is none.
std::vector<int> ProductSlots(const DrugTable& table);

ProductKey KeyOf(const DrugTable& table, int slot);

struct ProductKeyHash {
  std::size_t operator()(const ProductKey& key) const;
};

// The key as one string of bytes, each part preceded by its length: equal
// keys give equal strings and unequal keys unequal ones.
std::string SerializedKey(const ProductKey& key);

}  // namespace qv
