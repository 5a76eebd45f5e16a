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
inline constexpr std::array kAlternativeKinds = {AlternativeKind::SameClass, AlternativeKind::SameConcentration,
                                                 AlternativeKind::SameCompany};

// "Therapeutic alternatives", "The same concentration", "Products of the company".
ResultList ListAlternatives(const DrugTable& table, AlternativeKind kind, std::string_view cardTradeName,
                            std::string_view cardGenericName);

// The dosage-form family of a record: "Oral Solid", "Oral Liquid", "Injection",
// "Topical", "Eye", "Ear", "Granules", "Vaginal", "Rectal" or empty.
std::string_view DosageFamily(const DrugTable& table, int slot);
// Whether the dosage form holds a keyword of the family, whatever family a
// later keyword makes it: the Ear and Eye buttons list by these.
bool IsEarDosage(const DrugTable& table, int slot);
bool IsEyeDosage(const DrugTable& table, int slot);

// What a similar-product button lists besides the international name.
enum class SimilarKind {
  AnyForm,       // every product of the card's international name line
  DosageFamily,  // of the dosage-form family its caption names (DosageFamily)
  EarDosage,     // whose dosage form holds an ear keyword (IsEarDosage)
  EyeDosage,     // whose dosage form holds an eye keyword (IsEyeDosage)
};

// The similar-product buttons (LLLSimilar), left to right: the index of the
// control, its caption (the dosage-form family it lists) and what it lists.
struct SimilarButton {
  int index;
  std::string_view caption;
  SimilarKind kind;
};
inline constexpr std::array<SimilarButton, 10> kSimilarButtons = {{
    {0, "Similars", SimilarKind::AnyForm},
    {1, "Oral Solid", SimilarKind::DosageFamily},
    {2, "Oral Liquid", SimilarKind::DosageFamily},
    {3, "Injection", SimilarKind::DosageFamily},
    {4, "Topical", SimilarKind::DosageFamily},
    {5, "Granules", SimilarKind::DosageFamily},
    {15, "Ear", SimilarKind::EarDosage},
    {16, "Eye", SimilarKind::EyeDosage},
    {7, "Vaginal", SimilarKind::DosageFamily},
    {8, "Rectal", SimilarKind::DosageFamily},
}};

// The list after a click on LLLSimilar(index); empty for an index with no button.
ResultList ListSimilar(const DrugTable& table, int index, std::string_view cardTradeName,
                       std::string_view cardGenericName);

}  // namespace qv
