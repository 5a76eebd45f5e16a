// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/classes/Classes.h"
#include "support/Fixture.h"

using namespace qv;
using namespace qv::test;

namespace {
using Levels = std::array<std::string, 3>;

// Writes the class text into list text kClassListText of the record at that slot, which is where
// the class functions under test read it.
void PutClass(ClassTable& classes, int slot, std::string_view text) { classes.SetListText(slot, kClassListText, text); }
}  // namespace

TEST(ClassLevels, Split) {
  // At most three levels are split off at the dots, and the third keeps any later dots ("A.B.C.D"
  // gives "C.D"). Blanks at the two ends of the whole text are trimmed, but blanks around a dot
  // stay with their level. Empty pieces stay as empty levels.
  const std::pair<const char*, Levels> cases[] = {
      {"Antibiotics", {"Antibiotics", "", ""}},
      {"A.B", {"A", "B", ""}},
      {"A.B.C.D", {"A", "B", "C.D"}},
      {"  Antibiotics . Penicillins  ", {"Antibiotics ", " Penicillins", ""}},
      {".B", {"", "B", ""}},
      {"A..C", {"A", "", "C"}},
      {"", {"", "", ""}},
  };
  for (const auto& [text, levels] : cases) EXPECT_EQ(SplitClassLevels(text), levels) << text;
  const Levels spaced = SplitClassLevels("Antibiotics . Penicillins");
  // ClassKey joins the first n levels with dots and keeps their blanks, so the spaced text comes
  // back exactly and not in a trimmed form.
  EXPECT_EQ(ClassKey(spaced, 2), "Antibiotics . Penicillins");
  EXPECT_EQ(ClassKey(SplitClassLevels("A.B.C.D"), 3), "A.B.C.D");
  EXPECT_EQ(ClassKey(SplitClassLevels("A.B.C.D"), 1), "A");
}

TEST(ClassBrowserList, SortedTrimmedOnePerSlot) {
  ClassTable classes;
  PutClass(classes, 1, "  beta.x");
  PutClass(classes, 2, "Alpha");
  PutClass(classes, 500, "alpha");
  PutClass(classes, 1000, "     ");
  PutClass(classes, 2000, "Alpha");
  // The all-blank slot 1000 gives no entry, and slot 1 loses its leading blanks. Equal names in
  // different slots each stay, in slot order (2, 500, 2000), and case is ignored in the order, so
  // "beta.x" comes last.
  EXPECT_EQ(ClassBrowserList(classes), (std::vector<std::string>{"Alpha", "alpha", "Alpha", "beta.x"}));
}

TEST(ClassResultTable, LevelClicks) {
  // The table has 8 slots. Slot 4 holds the key only after another level, and slot 2 holds it in
  // capitals.
  const DrugTable table = MakeTable({
      {.slot = 1, .trade = "Amoxil", .pharmClass = "Antibiotics.Penicillins.Amino"},
      {.slot = 2, .trade = "Zinnat", .pharmClass = "ANTIBIOTICS.Cephalosporins"},
      {.slot = 3, .trade = "", .pharmClass = "Antibiotics.Penicillins"},  // no name: never listed
      {.slot = 4, .trade = "Mixed", .pharmClass = "Other.Antibiotics.Penicillins"},
      {.slot = 5, .trade = "Amoxil", .pharmClass = "Antibiotics.Penicillins.Amino"},
  }, 8);
  const Levels levels = SplitClassLevels("Antibiotics.Penicillins.Amino");
  ClassResultTable results;
  // Before any CollectLevel, the results are empty.
  EXPECT_TRUE(results.ToResultList(table).Empty());
  results.CollectLevel(table, levels, 1);
  // The level 1 key "Antibiotics" matches slots 1, 5, 4 and 2, with case ignored (slot 2) and
  // wherever it stands in the class (slot 4). The list is ordered by trade name, Amoxil, Amoxil,
  // Mixed, Zinnat, with equal names in slot order.
  EXPECT_EQ(results.ToResultList(table).Slots(), (std::vector<int>{1, 5, 4, 2}));
  results.CollectLevel(table, levels, 2);
  // The key "Antibiotics.Penicillins" is not in slot 2's class, so slot 2 drops out. Slot 4 still
  // holds it.
  EXPECT_EQ(results.ToResultList(table).Slots(), (std::vector<int>{1, 5, 4}));
  results.CollectLevel(table, levels, 3);
  // The full key "Antibiotics.Penicillins.Amino" leaves only the two Amoxil slots.
  EXPECT_EQ(results.ToResultList(table).Slots(), (std::vector<int>{1, 5}));
  // The results hold only what the latest call found: level 2 of a one-level class is empty, and
  // it matches nothing.
  results.CollectLevel(table, SplitClassLevels("Antibiotics"), 2);  // an empty level empties the table
  EXPECT_TRUE(results.ToResultList(table).Empty());
}

TEST(ClassResultTable, KeyKeepsItsBlanks) {
  const DrugTable table = MakeTable({{.slot = 1, .trade = "Spaced", .pharmClass = "Antibiotics . Penicillins"},
                                     {.slot = 2, .trade = "Tight", .pharmClass = "Antibiotics.Penicillins"},
                                     {.slot = 3, .trade = "Alone", .pharmClass = "Antibiotics"}}, 4);
  ClassResultTable results;
  // The level 1 key keeps the blank before the dot, so only a class that holds "Antibiotics " with
  // that blank matches.
  results.CollectLevel(table, SplitClassLevels("Antibiotics . Penicillins"), 1);  // key "Antibiotics "
  EXPECT_EQ(results.Slots(), std::vector<int>{1});  // the trimmed class "Antibiotics" does not hold it
}
