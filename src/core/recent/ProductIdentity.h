// SPDX-License-Identifier: MIT
#pragma once
// A product as a user remembers it across releases, where slots change: its
// trimmed trade name, international name, strength and strength unit, dosage
// form, pack unit and pack count, as the diff of two releases knows it.

#include <array>
#include <string>

#include "../data/DrugTable.h"

namespace qv {

struct ProductIdentity {
  // Code page 1256 texts; the numbers as the card writes them.
  std::string trade, generic, strength, strengthUnit, form, packUnit, packCount;

  bool operator==(const ProductIdentity&) const = default;
  std::array<const std::string*, 7> Parts() const {
    return {&trade, &generic, &strength, &strengthUnit, &form, &packUnit, &packCount};
  }
  std::array<std::string*, 7> Parts() {
    return {&trade, &generic, &strength, &strengthUnit, &form, &packUnit, &packCount};
  }
};

// The product in one line: "Amoxfort 500 mg, Capsules, 20 capsules", the
// parts that are empty left out.
std::string ProductLabel(const ProductIdentity& product);

ProductIdentity IdentityOf(const DrugTable& table, int slot);

// The lowest slot of the table holding the product; 0 when there is none.
int FindProduct(const DrugTable& table, const ProductIdentity& product);

}  // namespace qv
