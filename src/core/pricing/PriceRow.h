// SPDX-License-Identifier: MIT
#pragma once
// What a drug costs, read off one slot of the drug table: the fields a price
// comparison shows and the price per unit of the pack. Texts are views into
// the table (code page 1256, trimmed); the row lives no longer than the table.
// A row is cheap to make (a window makes one for each of 12000 entries): the
// strength text and the dosage-form family are made only when asked for.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "../data/DrugTable.h"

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
  double price = 0;                 // restored; meaningful only without a price problem
  std::optional<double> unitPrice;  // price / pack count; none when there is a problem
  PriceProblem problem = PriceProblem::None;
  std::string_view company;

  // The price itself can be shown (the pack count may still be missing).
  bool HasPrice() const { return problem == PriceProblem::None || problem == PriceProblem::NoPackCount; }
};

// The strength as the card writes it: concentration, unit, combinations spelled out.
std::string StrengthText(const PriceRow& row);
// The dosage-form family of the row's slot; empty when none.
std::string_view FamilyOf(const DrugTable& table, const PriceRow& row);

// The row of `slot`, which must be a slot of the table.
PriceRow MakePriceRow(const DrugTable& table, int slot);
std::vector<PriceRow> MakePriceRows(const DrugTable& table, std::span<const int> slots);

}  // namespace qv
