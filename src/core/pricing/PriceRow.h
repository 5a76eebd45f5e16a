// SPDX-License-Identifier: MIT
#pragma once
// What a drug costs, read off one slot of the drug table: the fields a price
// comparison shows and the price per unit of the pack. Texts are views into
// the table (code page 1256, trimmed); the row lives no longer than the table.
// A row is cheap to make (a window makes one for each of 12000 entries): the
// strength text and the dosage-form family are made only when asked for.
// Slots that hold no drug (slot 0, an empty record, the version record) have
// no price row anywhere a comparison is shown.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "../data/DrugTable.h"
#include "PriceBasis.h"

namespace qv {

// Why a row has no price per unit. Rows with a problem are never the cheapest.
enum class PriceProblem { None, NoPrice, NegativePrice, NotANumber, NoPackCount };

// "no price", "negative price", "price not a number", "no pack count"; empty for None.
std::string_view PriceProblemText(PriceProblem problem);

struct PriceRow {
  int slot = 0;
  std::string_view tradeName;
  std::string_view genericName;
  float concentration = 0;
  std::string_view concentrationUnit;
  std::string_view form;
  std::int16_t packCount = 0;
  std::string_view packUnit;
  PriceBasis basis = PriceBasis::PackUnit;  // what the price per unit is counted in
  double amountPerContainer = 1;            // ml or g per pack unit; 1 for the pack unit itself
  double price = 0;                         // restored; meaningful only without a price problem
  std::optional<double> unitPrice;          // price / (pack count x amount); none when there is a problem
  PriceProblem problem = PriceProblem::None;
  std::string_view company;

  // The price itself can be shown (the pack count may still be missing).
  bool HasPrice() const { return problem == PriceProblem::None || problem == PriceProblem::NoPackCount; }
};

// The strength as stored: the concentration as the card writes numbers, a
// blank and the unit ("250 COMB", "0.9 %", "500 mg"); the number alone when
// there is no unit.
std::string StrengthText(const PriceRow& row);
// What the price per unit is counted in: "per ml", "per g", or "per" and the
// pack unit ("per tablets", "per vial"); "per pack" when the pack unit is blank.
std::string BasisText(const PriceRow& row);
// Whether two rows' prices per unit are counted in the same thing: both per
// ml, both per g, or both per the same pack unit (as EqualAsWords).
bool SameBasis(const PriceRow& a, const PriceRow& b);
// The dosage-form family of the row's slot; empty when none.
std::string_view FamilyOf(const DrugTable& table, const PriceRow& row);

// "slot N holds no drug".
std::string NoDrugText(int slot);

// The row of `slot`, which must be a slot of the table.
PriceRow MakePriceRow(const DrugTable& table, int slot);
// The same without the price: the product's names, strength, form, pack and
// company, read from its record alone (the table's price values, made for
// every slot at once, are not asked for).
PriceRow MakeProductRow(const DrugTable& table, int slot);
std::vector<PriceRow> MakePriceRows(const DrugTable& table, std::span<const int> slots);

}  // namespace qv
