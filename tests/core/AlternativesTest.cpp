// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/alternatives/Alternatives.h"
#include "core/card/Card.h"
#include "support/Fixture.h"

using namespace qv;
using namespace qv::test;

// Each form text is put alone at slot 1 of a two-slot table, and its family is checked by
// substring. Which keyword wins depends on order: "Syrup" gives Oral Liquid but "Granules for
// syrup" gives Granules, and "Granules for oral suspension" gives Oral Liquid again. A form with
// no keyword, such as "Cream", yields the empty string.
TEST(DosageFamily, KeywordOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {"Film coated tablets", "Oral Solid"},
      {"Syrup", "Oral Liquid"},
      {"Oral drops", "Oral Liquid"},
      {"I.V. infusion", "Injection"},
      {"Scalp lotion", "Topical"},
      {"Cream", ""},
      {"Injectable suspension", "Injection"},
      {"Vaginal tablets", "Vaginal"},
      {"Ophthalmic suspension", "Eye"},
      {"Granules for oral suspension", "Oral Liquid"},
      {"Granules for syrup", "Granules"},
      {"Effervescent granules", "Granules"},
      {"Eye/ear drops", "Ear"},
      {"Rectal suppositories", "Rectal"},
      {"Suppositories", "Rectal"},
      {"Vaginal suppositories", "Vaginal"},
      {"Pearls", "Ear"},  // the three letters anywhere count
  };
  for (const auto& [form, family] : cases) {
    const DrugTable table = MakeTable({{.slot = 1, .form = form}}, 2);
    EXPECT_EQ(DosageFamily(table, 1), family) << form;
  }
  // A form that names both organs passes both predicates, although DosageFamily reports only "Ear"
  // for it.
  const DrugTable both = MakeTable({{.slot = 1, .form = "Eye/ear drops"}}, 2);
  EXPECT_TRUE(IsEarDosage(both, 1));
  EXPECT_TRUE(IsEyeDosage(both, 1));
}

namespace {

// Four Amoxicillin records differ only in how their fields are spelled: the company as "GSK", "
// GSK" or "gsk", the unit as mg, mcg or none, and the class padded or lower-case. Slots 5 and 6
// leave the international name blank, and slot 6 also leaves the class blank.
class AlternativesTest : public ::testing::Test {
 protected:
  const DrugTable table = MakeTable({
      {.slot = 1, .trade = "Amoxil", .generic = "Amoxicillin", .company = "GSK", .form = "Capsules",
       .concentration = 500, .concUnit = "mg", .pharmClass = "Antibiotics"},
      {.slot = 2, .trade = "Emox", .generic = "Amoxicillin", .company = "EIPICO", .form = "Syrup",
       .concentration = 500, .concUnit = "mcg", .pharmClass = " Antibiotics "},
      {.slot = 3, .trade = "Ospamox", .generic = "Amoxicillin", .company = " GSK", .form = "Eye/ear drops",
       .concentration = 250, .pharmClass = "antibiotics"},
      {.slot = 4, .trade = "Amoxil", .generic = "Amoxicillin", .company = "gsk", .form = "Vial for injection",
       .concentration = 500, .pharmClass = "Antibiotics"},
      {.slot = 5, .trade = "Nameless", .company = "", .form = "Tablets"},
      {.slot = 6, .trade = "Other", .generic = "", .form = "Tablets", .pharmClass = ""},
  }, 10);

  // Composes the card of the shown slot first and passes its trade and international names on, as
  // the display does. It returns the listed slots in list order.
  std::vector<int> Alternatives(AlternativeKind kind, int shown) {
    const Card card = ComposeCard(table, shown);
    return ListAlternatives(table, kind, card.tradeName, card.genericName).Slots();
  }
  // Same as Alternatives, but for the similar-product button at `index`, with names taken from the
  // card of the shown slot.
  std::vector<int> Similar(int index, int shown) {
    const Card card = ComposeCard(table, shown);
    return ListSimilar(table, index, card.tradeName, card.genericName).Slots();
  }
};

}  // namespace

// "Antibiotics" matches slot 1 and slot 4 exactly, and slot 2's " Antibiotics " once trimmed. Slot
// 3's "antibiotics" is left out because case counts.
TEST_F(AlternativesTest, SameClassTrimmedAndCaseSensitive) {
  // The reference record of "Amoxil" is slot 4, the highest of that name.
  EXPECT_EQ(Alternatives(AlternativeKind::SameClass, 1), (std::vector<int>{1, 4, 2}));
  // Slot 6 has a blank class, so it matches nothing, not even other blank classes.
  EXPECT_EQ(Alternatives(AlternativeKind::SameClass, 6), std::vector<int>{});
}

// From slot 2 (500 mcg), slots 1 (500 mg) and 4 (500, no unit) both match, so the unit plays no
// part in the comparison. Slot 3, at 250, is left out.
TEST_F(AlternativesTest, SameConcentrationComparesPrintedValues) {
  EXPECT_EQ(Alternatives(AlternativeKind::SameConcentration, 2), (std::vector<int>{1, 4, 2}));
  // A blank international name lists nothing (empty slots would otherwise fill the list).
  EXPECT_EQ(Alternatives(AlternativeKind::SameConcentration, 5), std::vector<int>{});
}

// The company is neither trimmed nor case-folded, so each spelling of GSK finds only its own
// record. A blank company lists nothing.
TEST_F(AlternativesTest, SameCompanyOverTheFullWidth) {
  EXPECT_EQ(Alternatives(AlternativeKind::SameCompany, 4), std::vector<int>{4});  // "gsk" only
  EXPECT_EQ(Alternatives(AlternativeKind::SameCompany, 3), std::vector<int>{3});  // " GSK" only
  EXPECT_EQ(Alternatives(AlternativeKind::SameCompany, 5), std::vector<int>{});   // blank company
}

// Every kind gives an empty list for blank names and for a trade name not in the table, even when
// the international name exists. Button 0 with a blank international name is empty too.
TEST_F(AlternativesTest, NothingBeforeADrugIsShownOrWhenTheNameIsUnknown) {
  for (auto kind : {AlternativeKind::SameClass, AlternativeKind::SameConcentration, AlternativeKind::SameCompany}) {
    EXPECT_TRUE(ListAlternatives(table, kind, "", "").Empty());
    EXPECT_TRUE(ListAlternatives(table, kind, "Unknown", "Amoxicillin").Empty());
  }
  EXPECT_TRUE(ListSimilar(table, 0, "Amoxil", "").Empty());
}

// Shown from slot 2, button 0 lists every Amoxicillin record. The other buttons keep only those in
// one dosage family. A button with no family, or a family none of them has, lists nothing.
TEST_F(AlternativesTest, SimilarProductButtons) {
  const std::pair<int, std::vector<int>> cases[] = {
      {0, {1, 4, 2, 3}},  // Similars: the international name line
      {1, {1}},           // Oral Solid
      {2, {2}},           // Oral Liquid
      {3, {4}},           // Injection
      {15, {3}},          // Ear
      {16, {3}},          // Eye: its own test, although the family is "Ear"
      {8, {}},            // Rectal
      {6, {}},            // no such button
  };
  for (const auto& [index, slots] : cases) EXPECT_EQ(Similar(index, 2), slots) << index;
}

// Slots 5 and 6 are both blank-named Tablets. Button 0 refuses the blank name, while the Oral
// Solid button matches them on it.
TEST_F(AlternativesTest, BlankInternationalName) {
  EXPECT_EQ(Similar(0, 6), std::vector<int>{});        // "We Will Update in next version" names nothing
  EXPECT_EQ(Similar(1, 6), (std::vector<int>{5, 6}));  // a family button lists others without a name
}
