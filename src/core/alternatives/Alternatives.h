// SPDX-License-Identifier: MIT
#pragma once
// Lists of products related to the drug on the card. Each takes the card's
// captions LLL(3) (trade name) and LLL(4) (international name line), code page
// 1256, and finds the reference record anew with FindDrugByTradeName(LLL(3)).

#include <array>
#include <string>
#include <string_view>

#include "../data/DrugTable.h"
#include "../search/ResultList.h"

namespace qv {

enum class AlternativeKind { SameClass, SameConcentration, SameCompany };

// The alternatives buttons and the kind's name on the command line.
struct AlternativeButton {
  AlternativeKind kind;
  std::string_view cliKind;
};
inline constexpr std::array<AlternativeButton, 3> kAlternativeButtons = {{
    {AlternativeKind::SameClass, "class"},
    {AlternativeKind::SameConcentration, "concentration"},
    {AlternativeKind::SameCompany, "company"},
}};

// "Therapeutic alternatives", "The same concentration", "Products of the company".
ResultList ListAlternatives(const DrugTable& table, AlternativeKind kind, std::string_view line3,
                            std::string_view line4);

// The dosage-form family of a record: "Oral Solid", "Oral Liquid", "Injection",
// "Topical", "Eye", "Ear", "Granules", "Vaginal", "Rectal" or empty.
std::string_view DosageFamily(const DrugTable& table, int slot);
// Whether the dosage form holds a keyword of the family, whatever family a
// later keyword makes it: the Ear and Eye buttons list by these.
bool IsEarDosage(const DrugTable& table, int slot);
bool IsEyeDosage(const DrugTable& table, int slot);

// The similar-product buttons (LLLSimilar), left to right: the index of the
// control, its caption (the dosage-form family it lists) and the kind's name
// on the command line.
struct SimilarButton {
  int index;
  std::string_view caption;
  std::string_view cliKind;
};
inline constexpr std::array<SimilarButton, 10> kSimilarButtons = {{
    {0, "Similars", "similars"},
    {1, "Oral Solid", "oral-solid"},
    {2, "Oral Liquid", "oral-liquid"},
    {3, "Injection", "injection"},
    {4, "Topical", "topical"},
    {5, "Granules", "granules"},
    {15, "Ear", "ear"},
    {16, "Eye", "eye"},
    {7, "Vaginal", "vaginal"},
    {8, "Rectal", "rectal"},
}};

// The list after a click on LLLSimilar(index); empty for an index with no button.
ResultList ListSimilar(const DrugTable& table, int index, std::string_view line3, std::string_view line4);

}  // namespace qv
