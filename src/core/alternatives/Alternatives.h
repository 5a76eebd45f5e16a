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

// "Therapeutic alternatives", "The same concentration", "Products of the company".
ResultList ListAlternatives(const DrugTable& table, AlternativeKind kind, std::string_view line3,
                            std::string_view line4);

// The dosage-form family of a record: "Oral Solid", "Oral Liquid", "Injection",
// "Topical", "Eye", "Ear", "Granules", "Vaginal", "Rectal" or empty.
std::string_view DosageFamily(const DrugTable& table, int slot);
bool IsEarDosage(const DrugTable& table, int slot);
bool IsEyeDosage(const DrugTable& table, int slot);

// The similar-product buttons (LLLSimilar), left to right.
struct SimilarButton {
  int index;
  std::string_view caption;
};
inline constexpr std::array<SimilarButton, 10> kSimilarButtons = {{
    {0, "Similars"}, {1, "Oral Solid"}, {2, "Oral Liquid"}, {3, "Injection"}, {4, "Topical"},
    {5, "Granules"}, {15, "Ear"}, {16, "Eye"}, {7, "Vaginal"}, {8, "Rectal"},
}};

// The list after a click on LLLSimilar(index); empty for an index with no button.
ResultList ListSimilar(const DrugTable& table, int index, std::string_view line3, std::string_view line4);

}  // namespace qv
