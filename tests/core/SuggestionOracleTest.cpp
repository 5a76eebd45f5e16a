// SPDX-License-Identifier: MIT
// The suggestion index against the plainest reading of its rule: the optimal
// string alignment distance of the typed text to every prefix of every name,
// computed name by name, on a table of misspellings.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/suggest/SuggestionIndex.h"
#include "core/text/Cp1256.h"
#include "core/text/Text.h"
#include "core/text/TypingFold.h"
#include "support/Fixture.h"

using namespace qv;
using namespace qv::test;

namespace {

// Dereferences the converted optional, so only code page text is passed.
std::string Cp(std::string_view utf8) { return *Utf8ToCp1256(utf8); }

// Insertions, deletions, substitutions and transpositions of neighbours.
int AlignmentDistance(std::string_view a, std::string_view b) {
  // Row i, column j: distance from a's first i bytes to b's first j bytes; row 0 and column 0
  // count plain insertions and deletions.
  std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = static_cast<int>(i);
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // Take the cheapest of a deletion, an insertion, or a match or substitution of the last
      // pair.
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1] ? 1 : 0)});
      // An adjacent swapped pair is one edit, read from d[i-2][j-2]; pandaol against panadol comes
      // to 1 this way.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

// Every name of the table's trade names, one per folded spelling, each
// tried whole and by every prefix; the nearest first, then in list order.
std::vector<Suggestion> BruteForce(const DrugTable& table, std::string_view typed, int limit) {
  // The typed text is folded the same way as each key, so only real slips count.
  const std::string wanted = FoldAsTyped(typed);
  // For catflam, seven folded bytes give reach 2.
  const int reach = SuggestionReach(static_cast<int>(wanted.size()));
  // One entry per folded key; map order does not matter since the result is sorted.
  std::map<std::string, Suggestion> byKey;
  for (int slot = 1; slot <= table.SlotCount(); ++slot) {
    const std::string_view name = table.Trimmed(slot, Field::TradeName);
    if (name.empty()) continue;
    auto [at, fresh] = byKey.try_emplace(FoldAsTyped(name), Suggestion{std::string(name), 0, {}});
    // Only a strictly earlier spelling replaces the kept one: Panadol Extra stays shown over
    // PANADOL extra, which compares equal.
    if (!fresh && CompareShown(name, at->second.name) < 0) at->second.name = name;
    // inSlots grows in slot order, hence ascending.
    at->second.inSlots.push_back(slot);
  }
  std::vector<Suggestion> found;
  for (auto& [key, suggestion] : byKey) {
    // Starts from the empty prefix, whose cost is the typed length.
    int nearest = AlignmentDistance("", wanted);
    for (std::size_t length = 1; length <= key.size(); ++length) {
      // Each prefix of the key is scored, the whole key included; the least cost wins, so augmentn
      // against augmentin 1g scores 1 at its prefix augmentin.
      nearest = std::min(nearest, AlignmentDistance(std::string_view(key).substr(0, length), wanted));
    }
    suggestion.distance = nearest;
    // Names beyond the reach, or every name when reach is negative, drop out.
    if (reach >= 0 && nearest <= reach) found.push_back(suggestion);
  }
  // Order: distance, then shown-name order, then the lowest slot of each name.
  std::sort(found.begin(), found.end(), [](const Suggestion& a, const Suggestion& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    if (const int shown = CompareShown(a.name, b.name)) return shown < 0;
    return a.inSlots.front() < b.inSlots.front();
  });
  // Truncated only after sorting, so the kept suggestions are the nearest ones.
  if (found.size() > static_cast<std::size_t>(limit)) found.resize(static_cast<std::size_t>(limit));
  return found;
}

DrugTable Names() {
  // Forty names: case twins such as Augmentin 1g and AUGMENTIN 1G, Arabic spellings with and
  // without hamza, and short names Ab and Abc to probe the reach limits.
  const std::vector<std::string> names = {
      "Augmentin 1g", "AUGMENTIN 1G", "Augmentin 625", "Amoxfort",      "Amoxil",      "Amoxilix",     "Amoxicillin",
      "Amoxycillin",  "Panadol",      "Panadol Extra", "PANADOL extra", "Panadeine",   "Paramol",      "Brufen",
      "Bruffen 400",  "Cataflam",     "Catafast",      "Voltaren",      "Voltarol",    "Zyrtec",       "Zithromax",
      "Zinnat",       "Ciprobay",     "Cipro",         "Flagyl",        "Flumox",      "Ab",           "Abc",
      Cp("أوجمنتين"), Cp("اوجمنتين"), Cp("بانادول"),   Cp("بنادول"),    Cp("كتافلام"), Cp("فولتارين"), "Nexium",
      "Nexium 40",    "Omeprazole",   "Omez",          "Lipitor",       "Lipanthyl"};
  DrugTable table(static_cast<int>(names.size()) + 1);
  // Slot k + 1 holds name k, filling slots 1 to 40.
  for (std::size_t k = 0; k < names.size(); ++k) PutRecord(table, {.slot = static_cast<int>(k) + 1, .trade = names[k]});
  table.Restore();
  return table;
}

// Limits 1 and 5 check truncation; 100 is above the name count, so full lists are compared.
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
      // Asserting the size first keeps the loop from indexing past the shorter list.
      ASSERT_EQ(got.size(), expected.size()) << '"' << text << "\" limit " << limit;
      for (std::size_t k = 0; k < got.size(); ++k) {
        EXPECT_EQ(got[k].name, expected[k].name) << '"' << text << "\" #" << k;
        EXPECT_EQ(got[k].distance, expected[k].distance) << '"' << text << "\" #" << k;
        EXPECT_EQ(got[k].inSlots, expected[k].inSlots) << '"' << text << "\" #" << k;
      }
    }
  }
}

}  // namespace
