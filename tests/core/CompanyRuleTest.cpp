// SPDX-License-Identifier: MIT
// The company box against the rule as written, on a table full of trade names
// that begin with one another: Company lists a record; SecondCompany lists it
// only when no entry listed before it begins with its trade name (case ignored).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/search/BoxSearch.h"
#include "core/text/Text.h"
#include "support/Fixture.h"

namespace qv {
namespace {

constexpr int kSlots = 400;

// The generator has a fixed seed, so each run builds the same 400 records. The names begin with
// one another ("Bru" and "Brufen"), and they differ in case, in leading blanks, or are empty,
// which tests the prefix part of the rule.
DrugTable CompanyTable() {
  const char* names[] = {"Bru", "Brufen", "BRUFEN Retard", "brufen", "  Brufen", "Cat", "Cataflam", "", "Zeta"};
  const char* companies[] = {"Abbott", "X", "abbott lab", "", "Lab Y"};
  DrugTable table(kSlots);
  std::uint32_t random = 12345;
  auto next = [&](std::size_t count) {
    random = random * 1103515245u + 12345u;
    // The bits from 16 up are taken, reduced to the range 0 to count − 1, and used as an index
    // into the given array.
    return (random >> 16) % count;
  };
  for (int slot = 1; slot <= kSlots; ++slot) {
    test::PutRecord(table, {.slot = slot,
                            .trade = names[next(std::size(names))],
                            .company = companies[next(std::size(companies))],
                            .secondCompany = companies[next(std::size(companies))]});
  }
  table.Restore();
  return table;
}

// Both texts are folded first, so the match is a substring match with case ignored.
bool FoldedContains(std::string_view field, std::string_view text) {
  return Fold(field).find(Fold(text)) != std::string::npos;
}

// A plain model of the rule, walked slot by slot. A slot whose Company matches is listed. A slot
// whose SecondCompany matches is listed only if no entry listed so far has a folded trade name
// that begins with this slot's name. Example: once "Brufen" is listed, a later "Bru" is skipped,
// since "brufen" begins with "bru". A later "Brufen Retard" is still listed, since "brufen" does
// not begin with "brufen retard". A slot listed for its Company is never added twice, because its
// own name begins with itself.
std::vector<int> AsTheRuleSays(const DrugTable& table, const std::string& text) {
  std::vector<int> listed;
  auto beginsAnEntry = [&](std::string_view name) {
    return std::any_of(listed.begin(), listed.end(), [&](int slot) {
      return Fold(table.Trimmed(slot, Field::TradeName)).starts_with(Fold(name));
    });
  };
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (FoldedContains(table.Text(slot, Field::Company), text)) listed.push_back(slot);
    if (FoldedContains(table.Text(slot, Field::SecondCompany), text) &&
        !beginsAnEntry(table.Trimmed(slot, Field::TradeName))) {
      listed.push_back(slot);
    }
  }
  // The sort is stable, so equal shown names keep their slot order, the same tie rule the box
  // search is expected to follow.
  std::stable_sort(listed.begin(), listed.end(), [&](int a, int b) {
    return CompareShown(table.Trimmed(a, Field::TradeName), table.Trimmed(b, Field::TradeName)) < 0;
  });
  return listed;
}

TEST(CompanyRuleTest, ListsWhatTheRuleListsForEveryText) {
  const DrugTable table = CompanyTable();
  // The texts include ones with blanks ("x ", "  ") and one that matches nothing ("none").
  for (const std::string text : {"ab", "Abbott", "LAB", "x ", "  ", "lab y", "none"}) {
    BoxTexts texts;
    // Only box Text10 gets a text. It is the box whose results are compared with the company rule.
    texts[Box::Text10] = text;
    EXPECT_EQ(SearchBox(table, Box::Text10, texts, SearchMode::AnyLetter).Slots(), AsTheRuleSays(table, text))
        << "company text '" << text << "'";
  }
}

}  // namespace
}  // namespace qv
