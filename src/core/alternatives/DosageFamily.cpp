// SPDX-License-Identifier: MIT
#include <algorithm>
#include <array>

#include "../search/Scan.h"
#include "../text/Text.h"
#include "Alternatives.h"

namespace qv {
namespace {

struct FamilyRow {
  std::string_view keyword;
  std::string_view alsoKeyword;  // empty: one keyword is enough
  std::string_view family;
};

// Tested in order; every row that holds replaces the family, so later rows win.
// Keywords are folded (small letters) and found anywhere in the dosage form.
//
// The "rectal" and "suppositor" rows are a rule of ours: without them no form
// could ever be "Rectal" and its button would list nothing. They stand before
// "vagin" so that "Vaginal suppositories" stays "Vaginal".
constexpr std::array<FamilyRow, 18> kFamilyRows = {{
    {"tablet", "", "Oral Solid"},
    {"capsule", "", "Oral Solid"},
    {"caplet", "", "Oral Solid"},
    {"susp", "", "Oral Liquid"},
    {"syrup", "", "Oral Liquid"},
    {"oral drop", "", "Oral Liquid"},
    {"inject", "", "Injection"},
    {"infus", "", "Injection"},
    {"topical", "", "Topical"},
    {"scalp", "", "Topical"},
    {"eye", "", "Eye"},
    {"ophth", "", "Eye"},
    {"ear", "", "Ear"},
    {"granule", "", "Granules"},
    {"rectal", "", "Rectal"},
    {"suppositor", "", "Rectal"},
    {"vagin", "", "Vaginal"},
    {"granule", "susp", "Oral Liquid"},
}};

// The folded dosage form without its blanks at either end: no keyword begins
// or ends with a blank, so nothing is lost, and the keywords search a few
// bytes instead of the field's hundred. Folded here, for one slot, so that
// naming a drug's family needs no search columns.
std::string FoldedForm(const DrugTable& table, int slot) { return Fold(table.Trimmed(slot, Field::DosageForm)); }

bool FormHas(std::string_view form, std::string_view keyword) { return FindBytes(form, keyword) != nullptr; }

bool RowHolds(const FamilyRow& row, std::string_view form) {
  return FormHas(form, row.keyword) && (row.alsoKeyword.empty() || FormHas(form, row.alsoKeyword));
}

bool HasKeywordOf(const DrugTable& table, int slot, std::string_view family) {
  const auto form = FoldedForm(table, slot);
  return std::any_of(kFamilyRows.begin(), kFamilyRows.end(),
                     [&](const FamilyRow& row) { return row.family == family && RowHolds(row, form); });
}

}  // namespace

std::string_view DosageFamily(const DrugTable& table, int slot) {
  const auto form = FoldedForm(table, slot);
  std::string_view family;
  for (const auto& row : kFamilyRows) {
    if (RowHolds(row, form)) family = row.family;
  }
  return family;
}

bool IsEarDosage(const DrugTable& table, int slot) { return HasKeywordOf(table, slot, "Ear"); }

bool IsEyeDosage(const DrugTable& table, int slot) { return HasKeywordOf(table, slot, "Eye"); }

}  // namespace qv
