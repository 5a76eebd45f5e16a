// SPDX-License-Identifier: MIT
// The search columns are folded field by field on a field's first search and
// the list ranks on the first search of all: whatever a table has built
// before, in whatever order the boxes are searched, every search finds what
// it finds on a table that has built nothing, and a record written after a
// search is found as it now reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/search/BoxSearch.h"
#include "core/text/Text.h"
#include "support/Fixture.h"

namespace qv {
namespace {

constexpr int kColumnSlots = 16;

DrugTable SearchedTable() {
  return test::MakeTable(
      {
          {.slot = 1,
           .trade = "Augmentin 1g",
           .generic = "Amoxicillin",
           .company = "GSK",
           .price = 85.5f,
           .info = "Broad spectrum",
           .form = "Tablets",
           .pharmClass = "Antibiotics.Penicillins"},
          {.slot = 2,
           .trade = "augmentin 457",
           .generic = "Amoxicillin",
           .company = "Pharco",
           .secondCompany = "GSK Egypt",
           .price = 12.3f,
           .info = "For children",
           .form = "Suspension",
           .pharmClass = "Antibiotics.Penicillins"},
          {.slot = 3,
           .trade = "Panadol",
           .generic = "Paracetamol",
           .company = "Smith",
           .secondCompany = "Pharco",
           .price = 7.0f,
           .info = "Pain and fever",
           .form = "Tablets",
           .pharmClass = "Analgesics"},
          {.slot = 5,
           .trade = "PANADOL Extra",
           .generic = "Paracetamol+Caffeine",
           .company = "Gsk",
           .price = 9.0f,
           .info = "Tension headache",
           .form = "Film coated tablets",
           .pharmClass = "Analgesics"},
          {.slot = 8,
           .trade = "Amoxil",
           .generic = "Amoxicillin",
           .company = "Pharco",
           .price = 12.3f,
           .info = "Broad spectrum penicillin",
           .form = "Capsules",
           .pharmClass = "Antibiotics"},
      },
      kColumnSlots, false);
}

struct Typed {
  Box box;
  const char* text;
  Box lead = box;  // a refinement box's lead, with its text
  const char* leadText = "";
};

// One search of every searched field, lead boxes and refinements.
const std::vector<Typed> kSearches = {
    {Box::Text1, "an"},
    {Box::Text4, "ex", Box::Text1, "pan"},
    {Box::TTTgeneric, "cill"},
    {Box::Text5, "amox", Box::TTTgeneric, "in"},
    {Box::Text15, "penic"},
    {Box::Text9, "anti", Box::Text15, "ic"},
    {Box::Text16, "broad"},
    {Box::Text10, "gsk"},
    {Box::Text7, "tab", Box::Text8, "a"},
    {Box::Text14, "caps", Box::Text13, "amox"},
    {Box::Text11, "457", Box::Text12, "amox"},
    {Box::Text3, "12.3"},
};

std::vector<int> Search(const DrugTable& table, const Typed& typed) {
  BoxTexts texts;
  texts[typed.lead] = typed.leadText;
  texts[typed.box] = typed.text;
  return SearchBox(table, typed.box, texts, SearchMode::AnyLetter).Slots();
}

TEST(SearchColumns, EveryOrderOfSearchesFindsWhatAFreshTableFinds) {
  std::vector<std::vector<int>> fresh;
  for (const Typed& typed : kSearches) {
    fresh.push_back(Search(SearchedTable(), typed));
    EXPECT_FALSE(fresh.back().empty()) << BoxName(typed.box) << " finds something";
  }
  std::vector<std::size_t> order(kSearches.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  const std::vector<std::vector<std::size_t>> orders = {
      order, {order.rbegin(), order.rend()}, {7, 0, 6, 2, 11, 4, 9, 1, 8, 3, 10, 5}};
  for (const auto& searches : orders) {
    const DrugTable table = SearchedTable();
    for (const std::size_t k : searches) {
      EXPECT_EQ(Search(table, kSearches[k]), fresh[k]) << BoxName(kSearches[k].box) << " after " << searches.front();
    }
  }
}

// A column and the ranks built before a record is written are built again
// from the records as they now read.
TEST(SearchColumns, ARecordWrittenAfterASearchIsFoundAsItNowReads) {
  DrugTable table = SearchedTable();
  const Typed panadol{Box::Text1, "panad"};
  const Typed broad{Box::Text16, "broad"};
  ASSERT_EQ(Search(table, panadol), (std::vector<int>{3, 5}));
  ASSERT_EQ(Search(table, broad), (std::vector<int>{8, 1}));
  test::PutRecord(table, {.slot = 9, .trade = "Apanadol", .info = "Broader"});
  test::PutRecord(table, {.slot = 3, .trade = "Zeta"});
  table.Restore();
  EXPECT_EQ(Search(table, panadol), (std::vector<int>{9, 5}));
  EXPECT_EQ(Search(table, broad), (std::vector<int>{8, 9, 1}));
  EXPECT_EQ(table.Index().Folded(Field::TradeName, 9), Fold(table.Text(9, Field::TradeName)));
  BoxTexts texts;
  texts[Box::Text1] = "panad";
  const ResultList list = SearchBox(table, Box::Text1, texts, SearchMode::AnyLetter);
  ASSERT_EQ(list.Size(), 2);
  EXPECT_EQ(list.Name(table, 0), "Apanadol");
  EXPECT_EQ(list.Name(table, 1), "PANADOL Extra");
}

// The ranks order names as CompareShown does, equal names in slot order:
// names with a long common start, one the start of another, equal but for
// letter case, and empty.
TEST(SearchColumns, RanksFollowTheListOrder) {
  const std::vector<std::string> names = {"Amoxicillin 500 mg caps",
                                          "amoxicillin 500 mg",
                                          "AMOXICILLIN 500 MG CAPS",
                                          "Amoxicillin 500",
                                          "amoxicillin 500 mg tabs",
                                          "",
                                          "Amoxicillin 250 mg caps",
                                          "amoxicillin 500 mg caps",
                                          "Amoxicillin 500 mg",
                                          "Amoxicillin 500 mg c",
                                          "B",
                                          "amoxicillin 500 mg caps 2"};
  DrugTable table(static_cast<int>(names.size()));
  for (std::size_t k = 0; k < names.size(); ++k) {
    test::PutRecord(table, {.slot = static_cast<int>(k) + 1, .trade = names[k]});
  }
  table.Restore();
  std::vector<int> expected(names.size() + 1);
  for (std::size_t slot = 0; slot < expected.size(); ++slot) expected[slot] = static_cast<int>(slot);
  std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
    return CompareShown(table.Trimmed(a, Field::TradeName), table.Trimmed(b, Field::TradeName)) < 0;
  });
  const auto& index = table.Index();
  EXPECT_EQ(index.slotAtRank, expected);
  for (std::size_t rank = 0; rank < expected.size(); ++rank)
    EXPECT_EQ(index.rank[expected[rank]], static_cast<int>(rank));
}

}  // namespace
}  // namespace qv
