// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/card/Card.h"
#include "support/Fixture.h"

using namespace qv;
using namespace qv::test;

namespace {

// Text expected wherever the record leaves the class or the information empty.
const std::string kNoData = "We Will Complete in next versions,Visit our website qorvanta.example";

// Copies each shown line's text in display order into a nine-entry array, so a whole card compares
// in one expectation. Entries past the shown lines stay empty.
std::array<std::string, 9> Lines(const Card& card) {
  std::array<std::string, 9> lines;
  const auto shown = CardLines(card);
  for (std::size_t i = 0; i < shown.size(); ++i) lines[i] = shown[i].text;
  return lines;
}

}  // namespace

// The trade name is trimmed. Registration joins number, detail number and detail text with five
// spaces, and price reads "price LE for count unit". Strength joins concentration, unit and form,
// and each company is followed by " , " and its note. The second note's bytes pass through
// unchanged, and non-empty information shows as a prompt.
TEST(Card, ComposesEveryLine) {
  const DrugTable table = MakeTable({{.slot = 1664, .trade = " Augmentin 1g ", .generic = "Amoxicillin",
                                      .company = "GSK", .companyNote = "UK", .secondCompany = "Pharco",
                                      .secondCompanyNote = "\xE3\xD5\xD1", .price = 25.5f, .regDetailNumber = 7,
                                      .regDetailText = "2014", .packCount = 20, .info = "  Sheet  ",
                                      .packUnit = "tablet", .form = "Film coated tablets", .concentration = 1000,
                                      .regNo = "12345", .concUnit = "mg", .pharmClass = "Antibiotics"}});
  const std::array<std::string, 9> expected = {
      "Augmentin 1g", "Amoxicillin", "Reg.No= 12345     7     2014", "25.5   LE   for   20 tablet",
      "1000mg Film coated tablets", "GSK , UK", "Pharco , \xE3\xD5\xD1", "Antibiotics", "Show drug information"};
  const Card card = ComposeCard(table, 1664);
  EXPECT_EQ(Lines(card), expected);
  EXPECT_EQ(card.tradeName, "Augmentin 1g");
  EXPECT_EQ(card.registration, "Reg.No= 12345     7     2014");
  EXPECT_EQ(card.secondCompany, "Pharco , \xE3\xD5\xD1");
  EXPECT_EQ(card.information, "Show drug information");
  // Each line is shown by the control its index names: LLL(3), LLL(4), LLL(0), ...
  std::vector<int> indexes;
  for (const CardLine& line : CardLines(card)) indexes.push_back(line.index);
  EXPECT_EQ(indexes, (std::vector<int>{3, 4, 0, 8, 9, 11, 13, 15, 16}));
  // The caption of a control found by its index, as a click on it copies it.
  EXPECT_EQ(CardLineText(card, kPriceLine), "25.5   LE   for   20 tablet");
  EXPECT_EQ(CardLineText(card, kRegistrationLine), "Reg.No= 12345     7     2014");
  // Index 1 names no card line, so its caption is empty.
  EXPECT_EQ(CardLineText(card, 1), "");
}

// A table with no records shows slot 0 blank. The trade name stays empty, the international name
// falls back, and the fixed registration and price text keeps its separators with zeros. Companies
// reduce to " , ".
TEST(Card, EmptyRecordAndFallbacks) {
  const DrugTable table = MakeTable({}, 20);
  const std::array<std::string, 9> expected = {
      "", "We Will Update in next version", "Reg.No=      0     ", "0   LE   for   0 ", "0 ", " , ", " , ",
      kNoData, kNoData};
  EXPECT_EQ(Lines(ComposeCard(table, 0)), expected);
}

// The expectations fit a replacement inside the joined concentration and unit, where a 0 before
// the unit is taken with it. 10 with "comb" gives "10comb", whose "0comb" becomes "Multi
// Combination ", leaving "1Multi Combination ". "Comb" is not replaced, so it stays "0Comb".
TEST(Card, CombinationReplacements) {
  struct Case {
    float concentration;
    const char* unit;
    const char* line;
  };
  const Case cases[] = {
      {0, "comb", "Multi Combination  tablet"},
      {10, "comb", "1Multi Combination  tablet"},
      {0, "comp", "Multi Combination  tablet"},
      {0, "COMB", "Multi Combination  tablet"},
      {0, "Comb", "0Comb tablet"},
      {100, "comb0comb", "10Multi Combination Multi Combination  tablet"},
  };
  for (const auto& c : cases) {
    const DrugTable table = MakeTable({{.slot = 1, .form = "tablet", .concentration = c.concentration, .concUnit = c.unit}}, 5);
    EXPECT_EQ(ComposeCard(table, 1).strength, c.line) << c.unit;
  }
}

// Composing over a previous card: a real slot replaces every line. Slot 99 keeps the previous
// trade name, but the information falls back to kNoData rather than staying.
TEST(Card, SecondDrugReplacesEveryLineAndUnknownSlotKeepsThem) {
  const DrugTable table = MakeTable({{.slot = 1, .trade = "First", .pharmClass = ""},
                                     {.slot = 2, .trade = "Second", .generic = "G", .info = "i", .pharmClass = "C"}}, 5);
  const Card first = ComposeCard(table, 1);
  EXPECT_EQ(first.pharmClass, kNoData);
  const Card second = ComposeCard(table, 2, first);
  EXPECT_EQ(second.pharmClass, "C");
  EXPECT_EQ(second.information, "Show drug information");
  const Card unknown = ComposeCard(table, 99, second);  // names no slot
  EXPECT_EQ(unknown.tradeName, "Second");
  EXPECT_EQ(unknown.information, kNoData);
}

// 1 to 50 characters get 12, 51 to 60 get 10, and 61 to 1000 get 8. Zero and anything over 1000
// get no size.
TEST(Card, FittedFontSizes) {
  const std::pair<int, std::optional<double>> cases[] = {
      {0, std::nullopt}, {1, 12}, {50, 12}, {51, 10}, {60, 10}, {61, 8}, {1000, 8}, {1001, std::nullopt}};
  for (auto [length, size] : cases) EXPECT_EQ(FittedFontSize(length), size) << length;
  EXPECT_EQ(FittedFontSize(static_cast<int>(kNoData.size())), 8);  // the address is longer than 8 characters
}

// Every index a card line uses is fitted except 0, the registration line; indexes no line uses are
// not.
TEST(Card, EveryLineButTheRegistrationIsFitted) {
  const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {3, true},   {4, true},   {8, true},  {9, true},
                                        {11, true}, {13, true}, {15, true}, {16, true}, {17, false}, {-1, false},
                                        {31, false}};
  for (auto [index, fitted] : cases) EXPECT_EQ(IsFittedLine(index), fitted) << index;
}

// The heading name and a blank CRLF line come first, then the information trimmed at both ends
// with its inner line break kept. Empty information gives kNoData.
TEST(Card, DrugInformationText) {
  const DrugTable table = MakeTable({{.slot = 1, .info = "  line one\r\nline two  "}, {.slot = 2}}, 5);
  EXPECT_EQ(DrugInformationText(table, 1, "Amoxicillin"), "Amoxicillin\r\n\r\nline one\r\nline two");
  EXPECT_EQ(DrugInformationText(table, 2, "We Will Update in next version"),
            "We Will Update in next version\r\n\r\n" + kNoData);
}

// The card copied whole: every line of facts top to bottom, the prompt of the
// information line left out, and so are lines the record leaves empty.
TEST(Card, WholeCardAsText) {
  const DrugTable table = MakeTable({{.slot = 1, .trade = "Augmentin", .generic = "Amoxicillin", .company = "GSK",
                                      .companyNote = "UK", .price = 25.5f, .packCount = 20, .packUnit = "tablet",
                                      .form = "Tablets", .concentration = 1000, .regNo = "123", .concUnit = "mg",
                                      .pharmClass = "Antibiotics"}},
                                    5);
  // The second-company line is kept as " , " although the record names no second company, since
  // the text there is not empty.
  const std::string facts = "Amoxicillin\nReg.No= 123     0     \n25.5   LE   for   20 tablet\n1000mg Tablets\n"
                            "GSK , UK\n , \n";
  EXPECT_EQ(CardText(ComposeCard(table, 1)), "Augmentin\n" + facts + "Antibiotics\n");
  // Clearing the trade name and class drops their lines entirely rather than leaving blank ones,
  // and a default card gives no text at all.
  Card card = ComposeCard(table, 1);
  card.tradeName.clear();
  card.pharmClass.clear();
  EXPECT_EQ(CardText(card), facts);
  EXPECT_EQ(CardText(Card{}), "");
}
