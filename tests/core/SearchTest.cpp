// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/search/BoxSearch.h"
#include "support/Fixture.h"

using namespace qv;
using namespace qv::test;

namespace {

// Each test gets its own table of eight drugs in twelve slots and an empty texts map; texts
// outlives each Names call, so a box set earlier, directly or through Names, stays typed and acts
// as the lead for a later refinement search.
class SearchTest : public ::testing::Test {
 protected:
  // Slot 3's name starts with a blank, slot 7's price is negative, slots 2, 3 and 11 share the
  // price 12.3, and slots 4, 7 and 11 share one name.
  const DrugTable table = MakeTable({
      {.slot = 1, .trade = "Augmentin 1g", .generic = "Amoxicillin+Clavulanic acid", .company = "GSK",
       .price = 85.5f, .info = "Broad spectrum penicillin", .form = "Film coated tablets",
       .pharmClass = "Antibiotics.Penicillins"},
      {.slot = 2, .trade = "augmentin 457", .generic = "Amoxicillin+Clavulanic acid", .company = "GSK",
       .price = 12.3f, .form = "Powder for oral suspension", .pharmClass = "Antibiotics.Penicillins"},
      {.slot = 3, .trade = " Leading blank", .generic = "Paracetamol", .company = "Pharco",
       .secondCompany = "GSK", .price = 12.3f, .form = "Syrup", .pharmClass = "Analgesics"},
      {.slot = 4, .trade = "Panadol", .generic = "Paracetamol", .company = "Smith", .secondCompany = "Pharco",
       .price = 7.0f, .form = "Tablets", .pharmClass = "Analgesics.Non opioid"},
      {.slot = 5, .trade = "Panadol Extra", .generic = "Paracetamol+Caffeine", .company = "Other",
       .secondCompany = "Pharco Int", .price = 9.0f, .form = "Tablets"},
      {.slot = 7, .trade = "Panadol", .generic = "Paracetamol", .company = "Pharco", .price = -1.0f,
       .form = "Suppositories"},
      {.slot = 9, .trade = "Dolo 500", .generic = "Paracetamol", .company = "Zeta", .secondCompany = "Pharco",
       .price = 0.25f, .form = "tablets"},
      {.slot = 11, .trade = "Panadol", .generic = "Paracetamol", .company = "Pharco", .price = 12.3f, .form = "x"},
  }, 12);  // slots 6, 8, 10 and 12 stay empty

  // The names the list shows, top to bottom, after `box` takes `text`.
  std::vector<std::string> Names(Box box, std::string text, SearchMode mode = SearchMode::AnyLetter) {
    // The text stays in texts after the search, so later calls in the same test see it.
    texts[box] = std::move(text);
    return Shown(SearchBox(table, box, texts, mode));
  }
  // Names come from list.Name position by position, so they read in the list's order; slot 3's
  // name reads without its leading blank.
  std::vector<std::string> Shown(const ResultList& list) const {
    std::vector<std::string> names;
    for (int i = 0; i < list.Size(); ++i) names.emplace_back(list.Name(table, i));
    return names;
  }
  using Names_t = std::vector<std::string>;
  BoxTexts texts;
};

}  // namespace

TEST_F(SearchTest, TradeNameContainsIgnoringCaseAndSorts) {
  EXPECT_EQ(Names(Box::Text1, "a"), Names_t{});  // one character lists nothing
  EXPECT_EQ(Names(Box::Text1, "AUG"), (Names_t{"Augmentin 1g", "augmentin 457"}));
  // Any-letter search finds the text inside a name: the three slots 4, 7 and 11 that share one
  // name come first, then slot 5, whose name continues past it.
  EXPECT_EQ(Names(Box::Text1, "ado"), (Names_t{"Panadol", "Panadol", "Panadol", "Panadol Extra"}));
  // First-letter search needs the text at the start of a name, and no name starts with it.
  EXPECT_EQ(Names(Box::Text1, "ado", SearchMode::FirstLetter), Names_t{});
  EXPECT_EQ(Names(Box::Text1, "pan", SearchMode::FirstLetter),
            (Names_t{"Panadol", "Panadol", "Panadol", "Panadol Extra"}));
  EXPECT_EQ(Names(Box::Text1, "lead", SearchMode::FirstLetter), Names_t{});  // stored with a leading blank
  EXPECT_EQ(Names(Box::Text1, " lead", SearchMode::FirstLetter), Names_t{"Leading blank"});
}

TEST_F(SearchTest, TypedBlanksMatchBlanksIncludingTheFill) {
  EXPECT_EQ(Names(Box::Text1, "1g "), Names_t{"Augmentin 1g"});  // the fill blanks follow the name
  // Two blanks after the text match only where the name ends there and the fill follows, so slot
  // 5, whose name goes on, is left out.
  EXPECT_EQ(Names(Box::Text1, "ol  "), (Names_t{"Panadol", "Panadol", "Panadol"}));
  // Eight drugs plus the empty slots 6, 8, 10 and 12 make twelve.
  EXPECT_EQ(Names(Box::Text1, "  ").size(), 12u);  // every slot, the empty ones included
}

TEST_F(SearchTest, TextOutsideTheCodePageMatchesNothing) {
  // Text that cannot be turned into the code page lists nothing at all, even though its first two
  // letters alone would match.
  EXPECT_EQ(Names(Box::Text1, "Pa\xE2\x9C\x93"), Names_t{});
  EXPECT_EQ(Names(Box::Text1, "\xFF\xFE"), Names_t{});  // not even UTF-8
}

TEST_F(SearchTest, RefinementBoxes) {
  // A refinement box searches within what its lead box's text finds: this lead matches slots 4, 5,
  // 7 and 11, and only slot 5 also matches the refinement.
  texts[Box::Text1] = "pan";
  EXPECT_EQ(Names(Box::Text4, "ex"), Names_t{"Panadol Extra"});
  // A one-letter refinement of this box lists nothing.
  EXPECT_EQ(Names(Box::Text4, "x", SearchMode::AnyLetter), Names_t{});
  texts[Box::Text1] = "";
  EXPECT_EQ(Names(Box::Text4, "ex", SearchMode::FirstLetter), Names_t{"Panadol Extra"});  // empty lead passes
  texts[Box::Text1] = "nad";
  // A lead that no name begins with stops the first-letter refinement, where the empty lead above
  // let it through.
  EXPECT_EQ(Names(Box::Text4, "ex", SearchMode::FirstLetter), Names_t{});

  texts[Box::TTTgeneric] = "paracetamol";
  // Only slot 5 both matches the generic lead and holds the second text.
  EXPECT_EQ(Names(Box::Text5, "caff"), Names_t{"Panadol Extra"});

  texts[Box::Text15] = "an";
  // The class lead matches slots 1 to 4; an empty refinement keeps all four, listed by shown name.
  EXPECT_EQ(Names(Box::Text9, ""), (Names_t{"Augmentin 1g", "augmentin 457", "Leading blank", "Panadol"}));
  // A one-letter refinement here keeps the same four, where the one-letter refinement of the name
  // box above listed nothing.
  EXPECT_EQ(Names(Box::Text9, "N"), (Names_t{"Augmentin 1g", "augmentin 457", "Leading blank", "Panadol"}));
  // Only slot 4's class holds this text.
  EXPECT_EQ(Names(Box::Text9, "opi"), Names_t{"Panadol"});
  texts[Box::Text15] = "a";
  // With a one-letter class lead, even text that slot 4's class holds lists nothing.
  EXPECT_EQ(Names(Box::Text9, "opi"), Names_t{});  // runs on the class box's length
}

TEST_F(SearchTest, ClassInfoAndGenericBoxes) {
  // Letter case is ignored and the text may sit after the first part of the class, as in slots 1
  // and 2.
  EXPECT_EQ(Names(Box::Text15, "penicillins"), (Names_t{"Augmentin 1g", "augmentin 457"}));
  EXPECT_EQ(Names(Box::Text16, "SPECTRUM"), Names_t{"Augmentin 1g"});
  EXPECT_EQ(Names(Box::TTTgeneric, "caffeine"), Names_t{"Panadol Extra"});
}

// The typed text is read as a number and compared with each price: 12.30 equals 12.3, words after
// 9 are ignored, .25 finds 0.25 and -1 finds slot 7, while 0, empty and non-numeric text list
// nothing.
TEST_F(SearchTest, PriceBoxComparesPriceValues) {
  const std::pair<const char*, Names_t> cases[] = {
      {"12.3", {"augmentin 457", "Leading blank", "Panadol"}},
      {"12.30", {"augmentin 457", "Leading blank", "Panadol"}},
      {"7", {"Panadol"}},
      {"9 LE", {"Panadol Extra"}},
      {".25", {"Dolo 500"}},
      {"-1", {"Panadol"}},
      {"0", {}},
      {"", {}},
      {"abc", {}},
  };
  // A failure reports the typed text.
  for (const auto& [text, names] : cases) EXPECT_EQ(Names(Box::Text3, text), names) << text;
}

TEST_F(SearchTest, CompanyRuleListsSecondCompaniesOnlyWhenNotAlreadyThere) {
  // Second-company matches 4, 5 and 9 are reached before any entry that begins with their names.
  EXPECT_EQ(Names(Box::Text10, "pharco"),
            (Names_t{"Dolo 500", "Leading blank", "Panadol", "Panadol", "Panadol", "Panadol Extra"}));
  // Slots 1 and 2 match through their company and slot 3 through its second company.
  EXPECT_EQ(Names(Box::Text10, "GSK"), (Names_t{"Augmentin 1g", "augmentin 457", "Leading blank"}));
}

// A second company lists a drug only when no entry whose name begins with that drug's name is
// listed already; the typed text's letter case is ignored.
TEST(CompanySearch, SecondCompanyGivesWayToAnEntryThatBeginsWithItsName) {
  const DrugTable table = MakeTable({
      {.slot = 1, .trade = "Brufen Retard", .company = "Abbott"},
      {.slot = 2, .trade = "Brufen", .company = "X", .secondCompany = "Abbott"},  // "Brufen Retard" begins with it
      {.slot = 3, .trade = "Brufen Retard", .company = "Y", .secondCompany = "abbott"},
      {.slot = 4, .trade = "Cataflam", .company = "Z", .secondCompany = "Abbott"},
      {.slot = 5, .trade = "Profen", .company = "Abbott", .secondCompany = "Abbott"},  // listed once
      {.slot = 6, .trade = "Brufen", .company = "Abbott"},  // through Company: always listed
  }, 8);
  BoxTexts texts;
  texts[Box::Text10] = "ABBOTT";
  const auto list = SearchBox(table, Box::Text10, texts, SearchMode::AnyLetter);
  // Slots 6 and 1 match through their company and stay; slots 2 and 3 give way to slot 1, whose
  // name begins with theirs; slot 4 lists through its second company; slot 5 matches both ways yet
  // lists once; all read in name order.
  EXPECT_EQ(list.Slots(), (std::vector<int>{6, 1, 4, 5}));
}

TEST_F(SearchTest, PairedPanels) {
  // Alone, Text8 lists the four names that hold the text.
  EXPECT_EQ(Names(Box::Text8, "pa"), (Names_t{"Panadol", "Panadol", "Panadol", "Panadol Extra"}));
  texts[Box::Text8] = "x";
  EXPECT_EQ(Names(Box::Text7, "TABLETS"), Names_t{"Panadol Extra"});  // one-character lead still narrows
  // A one-letter text in the box being searched lists nothing, even with a lead set.
  EXPECT_EQ(Names(Box::Text7, "t"), Names_t{});
  texts[Box::Text2] = "augmentin";
  // The partner's text narrows the search: it keeps slots 1 and 2, and the typed text then keeps
  // slot 1.
  EXPECT_EQ(Names(Box::Text6, "1g"), Names_t{"Augmentin 1g"});
  texts[Box::Text12] = "amoxi";
  EXPECT_EQ(Names(Box::Text11, "457"), Names_t{"augmentin 457"});
  texts[Box::Text13] = "paracetamol";
  // Of the drugs whose generic matches the partner's text, only slot 7's form holds the typed
  // text.
  EXPECT_EQ(Names(Box::Text14, "supp"), Names_t{"Panadol"});
}

TEST_F(SearchTest, PriceRange) {
  struct Case {
    const char* from;
    const char* to;
    Names_t names;
  };
  // Both bounds are included; the empty lower bound in the first case does not reach slot 7's -1,
  // and a reversed range lists nothing, while empty slots hold negative prices, so a range below
  // zero lists them as blank names sorted first.
  const Case cases[] = {
      {"", "10", {"Dolo 500", "Panadol", "Panadol Extra"}},
      {"10", "", {}},
      {"", "", {}},
      {"5", "-5", {}},  // the sum is zero
      {"20", "10", {}},
      {"12.3", "12.3", {"augmentin 457", "Leading blank", "Panadol"}},
      {"-2", "0.5", {"", "", "Dolo 500", "Panadol"}},  // empty slots 10 and 12 hold -0.5 and -1.5
  };
  for (const auto& c : cases) {
    // A failure reports the range typed.
    EXPECT_EQ(Shown(SearchPriceRange(table, c.from, c.to)), c.names) << c.from << ".." << c.to;
  }
}

TEST_F(SearchTest, EmptySlotsSitBelowZeroAndListAsBlankNames) {
  // Slot 6 is empty: its stored price 0 becomes -6 after loading, so a range reaching down there lists it.
  const auto list = SearchPriceRange(table, "-6", "-6");
  ASSERT_EQ(list.Size(), 1);
  EXPECT_EQ(list.Slot(0), 6);
  EXPECT_EQ(list.Name(table, 0), "");
}

TEST(BoxNames, RoundTripAndLeads) {
  // Each box has a name of its own: no two boxes answer to the same control.
  std::set<std::string_view> names;
  // insert reports false for a name already taken, so a repeated name fails on the box that
  // repeats it.
  for (Box box : kClearOrder) EXPECT_TRUE(names.insert(BoxName(box)).second) << BoxName(box);
  // The count of distinct names equals kBoxCount.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kBoxCount));
  EXPECT_FALSE(names.contains("Text17"));
  // Text9 refines under Text15 and Text14 under Text13, as the searches in these tests use them,
  // while Text16 is a lead itself.
  EXPECT_EQ(LeadOf(Box::Text9), Box::Text15);
  EXPECT_EQ(LeadOf(Box::Text14), Box::Text13);
  EXPECT_TRUE(IsLeadBox(Box::Text16));
}

TEST(ResultListOrder, CaseIgnoredAndEqualNamesInSlotOrder) {
  const DrugTable table = MakeTable({{.slot = 1, .trade = "beta"}, {.slot = 2, .trade = "Alpha"},
                                     {.slot = 3, .trade = "ALPHA"}, {.slot = 4, .trade = "alpha"}});
  const auto list = ResultList::FromScan(table, {1, 2, 3, 4});
  // The three names equal but for letter case keep slot order, and all sort before the name
  // starting with b.
  EXPECT_EQ(list.Slots(), (std::vector<int>{2, 3, 4, 1}));
  // An entry is found by its slot, not by its name.
  const std::pair<int, int> entries[] = {{2, 0}, {4, 2}, {1, 3}, {5, -1}, {0, -1}};
  // IndexOf gives the slot's position in the list, or -1 for a slot that is not in it.
  for (const auto& [slot, index] : entries) EXPECT_EQ(list.IndexOf(slot), index) << slot;
}

TEST(SlotOfPickedEntry, TheHighestSlotOfTheEntrysName) {
  // Three drugs share a name up to blanks and letter case; the list shows each.
  const DrugTable table = MakeTable({{.slot = 3, .trade = "Panadol"},
                                     {.slot = 8, .trade = "  Panadol "},
                                     {.slot = 9, .trade = "panadol"},
                                     {.slot = 10, .trade = "X"}});
  const auto list = ResultList::FromScan(table, {3, 8, 9, 10});
  std::vector<int> picked;
  // Each list position is picked in turn.
  for (int index = 0; index < list.Size(); ++index) picked.push_back(SlotOfPickedEntry(table, list, index));
  // Either entry named "Panadol" puts slot 8 on the card; a one-letter name puts none.
  EXPECT_EQ(list.Slots(), (std::vector<int>{3, 8, 9, 10}));
  // Slots 3 and 8 share one name once blanks are trimmed, so both give the higher slot 8; slot 9
  // differs in letter case and gives itself.
  EXPECT_EQ(picked, (std::vector<int>{8, 8, 9, 0}));
}

// Matches the typed text exactly, letter case included, against names with their blanks trimmed,
// and returns the highest matching slot or 0; a typed blank, other case, a one-letter or empty
// text, or extra letters find nothing.
TEST(FindDrugByTradeName, HighestExactMatch) {
  const DrugTable table = MakeTable({{.slot = 3, .trade = "Panadol"}, {.slot = 8, .trade = "  Panadol "},
                                     {.slot = 9, .trade = "panadol"}, {.slot = 10, .trade = "X"}});
  const std::pair<const char*, int> cases[] = {
      {"Panadol", 8}, {"panadol", 9}, {"PANADOL", 0}, {" Panadol", 0}, {"X", 0}, {"", 0}, {"Panadolx", 0}};
  for (const auto& [text, slot] : cases) EXPECT_EQ(FindDrugByTradeName(table, text), slot) << '"' << text << '"';
}
