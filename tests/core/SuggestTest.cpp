// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/suggest/Suggester.h"
#include "core/text/Cp1256.h"
#include "core/text/Text.h"
#include "core/text/TypingFold.h"
#include "support/Fixture.h"

using namespace qv;
using namespace qv::test;

namespace {

// Turns a UTF-8 literal into code page bytes; the result is dereferenced, so it is given only text
// the code page holds.
std::string Cp(std::string_view utf8) { return *Utf8ToCp1256(utf8); }

class SuggestTest : public ::testing::Test {
 protected:
  // Slot 4 has no class, slot 5 holds Arabic names and a second company, and slot 7 is slot 1's
  // trade name in capitals, so the two fold to one suggestion.
  const DrugTable table = MakeTable(
      {
          {.slot = 1,
           .trade = "Augmentin 1g",
           .generic = "Amoxicillin+Clavulanic acid",
           .company = "GSK",
           .pharmClass = "Antibiotics.Penicillins"},
          {.slot = 2,
           .trade = "Amoxfort",
           .generic = "Amoxicillin",
           .company = "Amun Biologicals",
           .pharmClass = "Antibiotics.Penicillins"},
          {.slot = 3,
           .trade = "Panadol",
           .generic = "Paracetamol",
           .company = "Pharco",
           .pharmClass = "Analgesics.Non opioid"},
          {.slot = 4, .trade = "Amoxilix", .generic = "Amoxicillin", .company = "Zahra"},
          {.slot = 5,
           .trade = Cp("أوجمنتين"),
           .generic = Cp("باراسيتامول"),
           .company = Cp("شركة النيل"),
           .secondCompany = Cp("مستشفى النور")},
          {.slot = 6, .trade = "Brufen", .generic = "Ibuprofen", .company = "Abbott"},
          {.slot = 7, .trade = "AUGMENTIN 1G", .generic = "Amoxicillin+Clavulanic acid", .company = "GSK"},
      },
      8);
  // Declared after table, so members are initialised in that order and the suggester is built from
  // a filled table.
  const Suggester suggester{table};

  // Converts the first suggestion back to UTF-8 to compare with the literals; an empty result
  // shows as (none) in the failure message.
  std::string First(SuggestField field, std::string_view typed) const {
    const auto found = suggester.Suggest(field, typed);
    return found.empty() ? "(none)" : Cp1256ToUtf8(found.front().name);
  }
};

TEST_F(SuggestTest, FirstSuggestionOfEachKindOfSlip) {
  struct Case {
    const char* what;
    SuggestField field;
    std::string_view typed;
    std::string_view first;
  };
  // Each row is one kind of slip. The Arabic rows pass because FoldAsTyped equates the letter
  // pairs they name and drops tatweel and short vowels; the prefix row needs no edit because names
  // are matched by their prefixes.
  const Case cases[] = {
      {"substitution", SuggestField::TradeName, "augmantin", "Augmentin 1g"},
      {"deletion", SuggestField::TradeName, "amoxfrt", "Amoxfort"},
      {"insertion", SuggestField::TradeName, "panaddol", "Panadol"},
      {"transposition", SuggestField::TradeName, "amoxfrot", "Amoxfort"},
      {"two edits", SuggestField::GenericName, "parasetanol", "Paracetamol"},
      {"prefix", SuggestField::TradeName, "augmen", "Augmentin 1g"},
      {"company", SuggestField::Company, "pharko", "Pharco"},
      {"class level", SuggestField::ClassLevel, "penicilins", "Penicillins"},
      {"alef with hamza typed plain", SuggestField::TradeName, "اوجمنتين", "أوجمنتين"},
      {"taa marbuta typed as haa", SuggestField::Company, "شركه النيل", "شركة النيل"},
      {"alef maqsura typed as yaa", SuggestField::Company, "مستشفي النور", "مستشفى النور"},
      {"tatweel and short vowels", SuggestField::TradeName, "أوجـمَنتين", "أوجمنتين"},
      {"Arabic slip", SuggestField::GenericName, "باراستامول", "باراسيتامول"},
  };
  for (const Case& c : cases) EXPECT_EQ(First(c.field, c.typed), c.first) << c.what;
}

TEST_F(SuggestTest, SuggestsNothingOutOfReach) {
  struct Case {
    SuggestField field;
    std::string typed;
  };
  // For bmxofrt the nearest name, Amoxfort, costs a for b, the swapped ox and the missing o: three
  // edits.
  const Case cases[] = {
      {SuggestField::TradeName, "xyzzyq"},              // no name near
      {SuggestField::TradeName, "pa"},                  // too short to guess
      {SuggestField::TradeName, "bmxofrt"},             // three edits where seven letters allow two
      {SuggestField::TradeName, "brufen\xe4\xb8\xad"},  // a character outside the code page
      {SuggestField::TradeName, std::string("a\0b", 3)},
      {SuggestField::GenericName, std::string(5000, 'a')},
      {SuggestField::Company, ""},
  };
  for (const Case& c : cases) EXPECT_TRUE(suggester.Suggest(c.field, c.typed).empty()) << c.typed.substr(0, 20);
}

TEST_F(SuggestTest, NearestFirstThenListOrderAndOneEntryPerName) {
  auto shown = [&](std::string_view typed) {
    std::vector<std::pair<std::string, int>> names;
    for (const auto& s : suggester.Suggest(SuggestField::TradeName, typed)) names.emplace_back(s.name, s.distance);
    return names;
  };
  using Shown = std::vector<std::pair<std::string, int>>;
  // amoxi is a prefix of Amoxilix, distance 0, while Amoxfort's nearest prefix amoxf needs one
  // substitution.
  EXPECT_EQ(shown("amoxi"), (Shown{{"Amoxilix", 0}, {"Amoxfort", 1}}));  // nearer first
  // amoxz is one substitution from amoxf and from amoxi, so the tie falls to list order, where f
  // comes before i.
  EXPECT_EQ(shown("amoxz"), (Shown{{"Amoxfort", 1}, {"Amoxilix", 1}}));  // then list order

  // Slots 1 and 7 fold to the same key, so augmentn 1g, one missing i away, meets a single merged
  // name.
  const auto augmentin = suggester.Suggest(SuggestField::TradeName, "augmentn 1g");
  ASSERT_EQ(augmentin.size(), 1u);  // both spellings are one name, shown as the first slot spells it
  EXPECT_EQ(augmentin[0].name, "Augmentin 1g");
  EXPECT_EQ(augmentin[0].inSlots, (std::vector<int>{1, 7}));

  // The third argument caps how many suggestions come back.
  EXPECT_EQ(suggester.Suggest(SuggestField::TradeName, "amo", 2).size(), 2u);
}

TEST_F(SuggestTest, ReachGrowsWithTheTypedLength) {
  // Reach is the most edits a suggestion may need: -1 below three letters, 1 for three or four, 2
  // from five to eight, 3 at nine.
  EXPECT_EQ(SuggestionReach(2), -1);
  EXPECT_EQ(SuggestionReach(3), 1);
  EXPECT_EQ(SuggestionReach(4), 1);
  EXPECT_EQ(SuggestionReach(5), 2);
  EXPECT_EQ(SuggestionReach(8), 2);
  EXPECT_EQ(SuggestionReach(9), 3);
}

// ForEmptySearch offers suggestions only when the search it is given found nothing.
TEST_F(SuggestTest, OnlyWhereTheSearchFoundNothing) {
  BoxTexts texts;
  texts[Box::Text1] = "amox";
  const ResultList found = SearchBox(table, Box::Text1, texts, SearchMode::AnyLetter);
  ASSERT_FALSE(found.Empty());
  EXPECT_TRUE(suggester.ForEmptySearch(Box::Text1, texts, SearchMode::AnyLetter, found).empty());

  // amoxfrot swaps two letters of Amoxfort: the search finds nothing, and the transposition costs
  // one edit, within the reach of 2 for eight letters.
  texts[Box::Text1] = "amoxfrot";
  const ResultList none = SearchBox(table, Box::Text1, texts, SearchMode::AnyLetter);
  ASSERT_TRUE(none.Empty());
  const auto suggestions = suggester.ForEmptySearch(Box::Text1, texts, SearchMode::AnyLetter, none);
  ASSERT_FALSE(suggestions.empty());
  EXPECT_EQ(suggestions[0].name, "Amoxfort");

  texts[Box::Text3] = "amoxfrot";  // the price box suggests nothing
  EXPECT_TRUE(suggester.ForEmptySearch(Box::Text3, texts, SearchMode::AnyLetter, {}).empty());
}

// With Text1 leading, suggestions for Text4 come only from the records the Text1 search lists.
TEST_F(SuggestTest, RefinementSuggestsOnlyWhatItsLeadLists) {
  BoxTexts texts;
  texts[Box::Text1] = "amox";  // lists Amoxfort and Amoxilix, not Panadol
  texts[Box::Text4] = "amoxilx";
  auto names = [&] {
    std::vector<std::string> shown;
    for (const auto& s : suggester.ForEmptySearch(Box::Text4, texts, SearchMode::AnyLetter, {}))
      shown.push_back(s.name);
    return shown;
  };
  // amoxilx is one missing i from Amoxilix, a record the lead lists.
  EXPECT_EQ(names().front(), "Amoxilix");
  texts[Box::Text4] = "panadl";
  // panadl is near Panadol, but Panadol is not among the lead's records, so nothing is offered.
  EXPECT_TRUE(names().empty());
}

// Keys alike in their first sixteen bytes, or one the other and a zero byte,
// stay names of their own; equal keys however long are one name.
TEST(SuggestionIndexTest, LongNamesAlikeInTheirFirstBytes) {
  // Slots 1 and 3 differ only in case; slot 2 shares their first sixteen bytes, which slot 4 is;
  // slot 5 is slot 6 plus a zero byte.
  const DrugTable table = MakeTable({{.slot = 1, .trade = "Amoxicillin Clav 625 mg"},
                                     {.slot = 2, .trade = "Amoxicillin Clav 1000 mg"},
                                     {.slot = 3, .trade = "AMOXICILLIN CLAV 625 MG"},
                                     {.slot = 4, .trade = "Amoxicillin Clav"},
                                     {.slot = 5, .trade = std::string("Clavo\0", 6)},
                                     {.slot = 6, .trade = "Clavo"}},
                                    8);
  const SuggestionIndex index(table, SuggestField::TradeName);
  // Six filled slots, with 1 and 3 merged, make five names.
  EXPECT_EQ(index.NameCount(), 5);

  // The typed text is a prefix of the folded name, so its distance is 0.
  const auto long625 = index.Suggest("amoxicillin clav 625 m");
  ASSERT_FALSE(long625.empty());
  EXPECT_EQ(long625[0].name, "Amoxicillin Clav 625 mg");
  EXPECT_EQ(long625[0].distance, 0);
  EXPECT_EQ(long625[0].inSlots, (std::vector<int>{1, 3}));
  const auto long1000 = index.Suggest("amoxicillin clav 1000");
  ASSERT_FALSE(long1000.empty());
  EXPECT_EQ(long1000[0].name, "Amoxicillin Clav 1000 mg");
  EXPECT_EQ(long1000[0].inSlots, (std::vector<int>{2}));

  // clavo is the whole of Clavo and a prefix of Clavo with its zero byte, both at distance 0; the
  // shorter name sorts first, so slot 6 leads.
  const auto clavo = index.Suggest("clavo");
  ASSERT_EQ(clavo.size(), 2u);
  EXPECT_EQ(clavo[0].inSlots, (std::vector<int>{6}));
  EXPECT_EQ(clavo[1].inSlots, (std::vector<int>{5}));
}

// The index against the plainest reading of its rule: the optimal string
// alignment distance of the typed text to every prefix of every name,
// computed name by name, on a table of misspellings.
// Insertions, deletions, substitutions and transpositions of neighbours.
int AlignmentDistance(std::string_view a, std::string_view b) {
  // d[i][j] is the distance between the first i bytes of a and the first j bytes of b.
  std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = static_cast<int>(i);
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // Cheapest of deleting from a, inserting into a, or keeping or substituting the last bytes.
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1] ? 1 : 0)});
      // A swapped neighbour pair costs one edit from two rows back; amoxfrot against amoxfort thus
      // comes to 1, not 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

// Every name of the table's trade names, one per folded spelling, each
// tried whole and by every prefix; the nearest first, then in list order.
std::vector<Suggestion> BruteForce(const DrugTable& table, std::string_view typed, int limit) {
  // Folded as the index folds, so case and Arabic variants do not count as edits.
  const std::string wanted = FoldAsTyped(typed);
  // Reach comes from the folded length: panadl, six bytes, allows 2.
  const int reach = SuggestionReach(static_cast<int>(wanted.size()));
  // Keyed by folded spelling so case twins share one entry; the map's byte order is replaced by
  // the sort below.
  std::map<std::string, Suggestion> byKey;
  for (int slot = 1; slot <= table.SlotCount(); ++slot) {
    const std::string_view name = table.Trimmed(slot, Field::TradeName);
    if (name.empty()) continue;
    auto [at, fresh] = byKey.try_emplace(FoldAsTyped(name), Suggestion{std::string(name), 0, {}});
    // A later spelling replaces the shown name only if it sorts strictly earlier, so ties keep the
    // lowest slot's spelling.
    if (!fresh && CompareShown(name, at->second.name) < 0) at->second.name = name;
    // Slots are visited in rising order, so inSlots comes out ascending.
    at->second.inSlots.push_back(slot);
  }
  std::vector<Suggestion> found;
  for (auto& [key, suggestion] : byKey) {
    int nearest = AlignmentDistance("", wanted);
    for (std::size_t length = 1; length <= key.size(); ++length) {
      nearest = std::min(nearest, AlignmentDistance(std::string_view(key).substr(0, length), wanted));
    }
    suggestion.distance = nearest;
    // A negative reach, as for texts under three bytes, drops every name.
    if (reach >= 0 && nearest <= reach) found.push_back(suggestion);
  }
  std::sort(found.begin(), found.end(), [](const Suggestion& a, const Suggestion& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    if (const int shown = CompareShown(a.name, b.name)) return shown < 0;
    return a.inSlots.front() < b.inSlots.front();
  });
  // Cut after sorting, so the limit keeps the nearest names.
  if (found.size() > static_cast<std::size_t>(limit)) found.resize(static_cast<std::size_t>(limit));
  return found;
}

DrugTable Names() {
  // Case twins, Arabic spellings with and without hamza, and short names such as Ab and Abc stress
  // merging, ordering and the reach limits.
  const std::vector<std::string> names = {
      "Augmentin 1g", "AUGMENTIN 1G", "Augmentin 625", "Amoxfort",      "Amoxil",      "Amoxilix",     "Amoxicillin",
      "Amoxycillin",  "Panadol",      "Panadol Extra", "PANADOL extra", "Panadeine",   "Paramol",      "Brufen",
      "Bruffen 400",  "Cataflam",     "Catafast",      "Voltaren",      "Voltarol",    "Zyrtec",       "Zithromax",
      "Zinnat",       "Ciprobay",     "Cipro",         "Flagyl",        "Flumox",      "Ab",           "Abc",
      Cp("أوجمنتين"), Cp("اوجمنتين"), Cp("بانادول"),   Cp("بنادول"),    Cp("كتافلام"), Cp("فولتارين"), "Nexium",
      "Nexium 40",    "Omeprazole",   "Omez",          "Lipitor",       "Lipanthyl"};
  DrugTable table(static_cast<int>(names.size()) + 1);
  // Name k goes to slot k + 1, so slots run from 1 to 40.
  for (std::size_t k = 0; k < names.size(); ++k) PutRecord(table, {.slot = static_cast<int>(k) + 1, .trade = names[k]});
  table.Restore();
  return table;
}

// Compares the index with BruteForce for every typed text at limits 1, 5 and 100; 100 exceeds the
// 40 names, so whole lists are compared.
TEST(SuggestionOracle, EveryMisspellingAsThePlainRuleSuggests) {
  const DrugTable table = Names();
  const SuggestionIndex index(table, SuggestField::TradeName);
  const std::vector<std::string> typed = {
      "augmentn",      "agumentin",     "AUGMENTIN 1 G", "amoxcillin",   "amoxycilin",  "amox",    "panadl",
      "pandaol",       "panadol extar", "brufin",        "brufen 40",    "catflam",     "voltarn", "voltaroll",
      "zirtec",        "zitromax",      "cipro",         "ciprobai",     "flagil",      "nexiom",  "omprazole",
      "lipitr",        "abd",           "abcd",          "xyzzy",        "ab",          "a",       "",
      Cp("اوجمنتن"),   Cp("أوجمنتين"),  Cp("بانادل"),    Cp("فلتارين"),  "paramoll",    "omezz",   "zinat",
      "lipanthil 200", "nexium 4O",     "panadeine",     "aaaaaaaaaaaa", "cataflamfast"};
  for (const std::string& text : typed) {
    for (int limit : {1, 5, 100}) {
      const auto expected = BruteForce(table, text, limit);
      const auto got = index.Suggest(text, limit);
      // The size is asserted first, so the loop below never reads past either list.
      ASSERT_EQ(got.size(), expected.size()) << '"' << text << "\" limit " << limit;
      for (std::size_t k = 0; k < got.size(); ++k) {
        EXPECT_EQ(got[k].name, expected[k].name) << '"' << text << "\" #" << k;
        EXPECT_EQ(got[k].distance, expected[k].distance) << '"' << text << "\" #" << k;
        EXPECT_EQ(got[k].inSlots, expected[k].inSlots) << '"' << text << "\" #" << k;
      }
    }
  }
}

// Hamza forms of alef become plain alef, taa marbuta haa, alef maqsura yaa; tatweel and short
// vowels drop; Latin goes lower case.
TEST(TypingFoldTest, ArabicAsTypedAndLetterCase) {
  EXPECT_EQ(FoldAsTyped(Cp("أإآا")), Cp("اااا"));
  EXPECT_EQ(FoldAsTyped(Cp("ةى")), Cp("هي"));
  EXPECT_EQ(FoldAsTyped(Cp("مـُحَمَّد")), Cp("محمد"));
  EXPECT_EQ(FoldAsTyped("AbC"), "abc");
}

}  // namespace
