// SPDX-License-Identifier: MIT
#include "PriceRow.h"

#include <cmath>

#include "../alternatives/Alternatives.h"
#include "../text/Text.h"
#include "Equivalence.h"

namespace qv {

std::string_view PriceProblemText(PriceProblem problem) {
  switch (problem) {
    case PriceProblem::None: return "";
    case PriceProblem::NoPrice: return "no price";
    case PriceProblem::NegativePrice: return "negative price";
    case PriceProblem::NotANumber: return "price not a number";
    case PriceProblem::NoPackCount: return "no pack count";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

// FormatSingle writes the float as the card does, and the unit follows after a single blank.
std::string StrengthText(const PriceRow& row) {
  std::string strength = FormatSingle(row.concentration);
  if (!row.concentrationUnit.empty()) strength.append(" ").append(row.concentrationUnit);
  return strength;
}

// Millilitre and Gram return at once; PackUnit falls through to the noun, so "Tablets" gives "per
// tablet".
std::string BasisText(const PriceRow& row) {
  switch (row.basis) {
    case PriceBasis::Millilitre: return "per ml";
    case PriceBasis::Gram: return "per g";
    case PriceBasis::PackUnit: break;
  }
  return row.packUnit.empty() ? "per pack" : "per " + PackUnitNoun(row.packUnit);
}

// Pack units are compared by their noun, so "Tablets" and "tablet" share a basis; per ml and per g
// ignore the pack unit text.
bool SameBasis(const PriceRow& a, const PriceRow& b) {
  return a.basis == b.basis &&
         (a.basis != PriceBasis::PackUnit || PackUnitNoun(a.packUnit) == PackUnitNoun(b.packUnit));
}

std::string NoDrugText(int slot) { return "slot " + std::to_string(slot) + " holds no drug"; }

std::string_view FamilyOf(const DrugTable& table, const PriceRow& row) { return DosageFamily(table, row.slot); }

// Reads no price, and basis and amountPerContainer keep their defaults unless the pack unit states
// an amount.
PriceRow MakeProductRow(const DrugTable& table, int slot) {
  PriceRow row;
  row.slot = slot;
  row.tradeName = table.Trimmed(slot, Field::TradeName);
  row.genericName = table.Trimmed(slot, Field::GenericName);
  row.concentration = table.Concentration(slot);
  row.concentrationUnit = table.Trimmed(slot, Field::ConcUnit);
  row.form = table.Trimmed(slot, Field::DosageForm);
  row.packCount = table.Int16(slot, Field::PackCount);
  row.packUnit = table.Trimmed(slot, Field::PackUnit);
  if (const auto amount = AmountPerContainer(row.packUnit)) {
    row.basis = amount->basis;
    row.amountPerContainer = amount->amount;
  }
  row.company = table.Trimmed(slot, Field::Company);
  return row;
}

PriceRow MakePriceRow(const DrugTable& table, int slot) {
  PriceRow row = MakeProductRow(table, slot);
  // isfinite is tested first, so NaN and infinity never reach the sign checks; the price is taken
  // from PriceValue only when the stored value is finite and above zero.
  const float stored = table.Price(slot);
  if (!std::isfinite(stored)) {
    row.problem = PriceProblem::NotANumber;
  } else if (stored < 0) {
    row.problem = PriceProblem::NegativePrice;
  } else if (stored == 0) {
    row.problem = PriceProblem::NoPrice;
  } else {
    row.price = table.PriceValue(slot);
    if (row.packCount > 0) {
      // With a price of 30 and a pack count of 10, "bottle 500 ml" gives 30 / (10 × 500) = 0.006
      // per ml, while "Tablets" (amount 1) gives 3 per tablet.
      row.unitPrice = row.price / (row.packCount * row.amountPerContainer);
    } else {
      // The price stays set, so HasPrice is still true and the row ranks in tier 2.
      row.problem = PriceProblem::NoPackCount;
    }
  }
  return row;
}

// One row per slot, in the order of `slots`; the rows are views into the table.
std::vector<PriceRow> MakePriceRows(const DrugTable& table, std::span<const int> slots) {
  std::vector<PriceRow> rows;
  rows.reserve(slots.size());
  for (int slot : slots) rows.push_back(MakePriceRow(table, slot));
  return rows;
}

}  // namespace qv
