// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/recent/RecentDrugs.h"
#include "core/text/Cp1256.h"
#include "support/Fixture.h"
#include "support/TempDir.h"

using namespace qv;
using namespace qv::test;

namespace {

// Every field but the trade name is fixed, so products in these tests differ by trade name alone.
ProductIdentity Product(std::string trade) {
  return {std::move(trade), "generic", "500", "mg", "Tablets", "strip", "20"};
}

TEST(RecentDrugsTest, NewestFirstWithoutRepeatsAndAtMostFifty) {
  RecentDrugs drugs;
  // With kRecentLimit at fifty, this shows Drug 0 to Drug 54 newest first; the five oldest, 0 to
  // 4, fall off the end, leaving 54 down to 5.
  for (int i = 0; i < kRecentLimit + 5; ++i) drugs.Shown(Product("Drug " + std::to_string(i)));
  // Drug 30 is already listed, so it moves to the head instead of being added again; the size
  // stays at the limit and Drug 5 stays last.
  drugs.Shown(Product("Drug 30"));
  ASSERT_EQ(drugs.Recent().size(), static_cast<std::size_t>(kRecentLimit));
  EXPECT_EQ(drugs.Recent()[0].trade, "Drug 30");
  EXPECT_EQ(drugs.Recent()[1].trade, "Drug 54");
  EXPECT_EQ(drugs.Recent().back().trade, "Drug 5");
  drugs.RemoveRecent(0);
  // Index 500 is out of range and removes nothing, so after Drug 30 goes, Drug 54 heads the list.
  drugs.RemoveRecent(500);
  EXPECT_EQ(drugs.Recent()[0].trade, "Drug 54");
}

TEST(RecentDrugsTest, FavouriteTogglesAndHeadsItsList) {
  RecentDrugs drugs;
  // The result tells whether the product is now a favourite: true when added, false when the same
  // identity was there and is taken off.
  EXPECT_TRUE(drugs.ToggleFavourite(Product("A")));
  EXPECT_TRUE(drugs.ToggleFavourite(Product("B")));
  EXPECT_EQ(drugs.Favourites()[0].trade, "B");
  EXPECT_FALSE(drugs.ToggleFavourite(Product("A")));
  EXPECT_FALSE(drugs.IsFavourite(Product("A")));
  EXPECT_EQ(drugs.Favourites().size(), 1u);
}

// Delete, then undo: the entry goes back where it stood, on its own list;
// not twice, and not beside a copy that has come back by other means.
TEST(RecentDrugsTest, RemovedEntryGoesBackWhereItStood) {
  RecentDrugs drugs;
  // Each shown product goes to the head, so the list reads A, B, C; toggling F then G makes the
  // favourites G, F.
  for (const char* name : {"C", "B", "A"}) drugs.Shown(Product(name));
  drugs.ToggleFavourite(Product("F"));
  drugs.ToggleFavourite(Product("G"));
  // The removal record keeps the product, the index it had (1) and which list it came from.
  const auto recent = drugs.RemoveRecent(1);
  ASSERT_TRUE(recent.has_value());
  EXPECT_FALSE(recent->favourite);
  EXPECT_EQ(recent->index, 1);
  EXPECT_EQ(recent->product.trade, "B");
  const auto favourite = drugs.RemoveFavourite(1);
  ASSERT_TRUE(favourite.has_value());
  EXPECT_TRUE(favourite->favourite);
  EXPECT_EQ(favourite->product.trade, "F");
  // An index past the end or below zero removes nothing and gives no record.
  EXPECT_FALSE(drugs.RemoveFavourite(5).has_value());
  EXPECT_FALSE(drugs.RemoveRecent(-1).has_value());

  // Each record goes back to its own list at its recorded index, so both lists are as they were
  // before the removals.
  EXPECT_TRUE(drugs.Restore(*recent));
  EXPECT_TRUE(drugs.Restore(*favourite));
  auto trades = [](const std::vector<ProductIdentity>& list) {
    std::vector<std::string> names;
    for (const ProductIdentity& product : list) names.push_back(product.trade);
    return names;
  };
  EXPECT_EQ(trades(drugs.Recent()), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(trades(drugs.Favourites()), (std::vector<std::string>{"G", "F"}));
  // B is on the list again, so a second restore of the same record is refused.
  EXPECT_FALSE(drugs.Restore(*recent));  // already back

  // The list shrank since: the entry goes to its end.
  const auto last = drugs.RemoveRecent(2);
  // C was removed at index 2; after A goes the list is just B, so index 2 is past the end and C is
  // appended, giving B, C.
  drugs.RemoveRecent(0);
  EXPECT_TRUE(drugs.Restore(*last));
  EXPECT_EQ(trades(drugs.Recent()), (std::vector<std::string>{"B", "C"}));
  // Shown again meanwhile: it heads the list and is not added twice.
  const auto shownAgain = drugs.RemoveRecent(0);
  drugs.Shown(Product("B"));
  // B was shown again after its removal and already heads the list, so the restore is refused
  // rather than making a second B.
  EXPECT_FALSE(drugs.Restore(*shownAgain));
  EXPECT_EQ(trades(drugs.Recent()), (std::vector<std::string>{"B", "C"}));
}

// A full recent list takes nothing back.
TEST(RecentDrugsTest, FullRecentListTakesNothingBack) {
  RecentDrugs drugs;
  for (int i = 0; i < kRecentLimit; ++i) drugs.Shown(Product("Drug " + std::to_string(i)));
  const auto removed = drugs.RemoveRecent(3);
  drugs.Shown(Product("Another"));
  // The list is back at the limit after Another was shown, so the removed entry is not taken back
  // and the size does not grow.
  EXPECT_FALSE(drugs.Restore(*removed));
  EXPECT_EQ(drugs.Recent().size(), static_cast<std::size_t>(kRecentLimit));
}

TEST(RecentDrugsTest, FileKeepsBothListsAndAwkwardTexts) {
  TempDir dir;
  const auto path = dir / "recent-drugs.txt";
  RecentDrugs drugs;
  drugs.Shown(Product("Plain"));
  // The file's records are tab-separated lines, so a tab, a newline and a backslash inside a field
  // must survive the round trip.
  drugs.Shown(Product("Tab\there, line\nthere, back\\slash"));
  // The list holds CP1256 text; the check at the end shows the file stores it as UTF-8.
  drugs.Shown(Product(*Utf8ToCp1256("بنادول")));
  drugs.ToggleFavourite(Product("Plain"));
  // A false result means the save reported no problem.
  ASSERT_FALSE(SaveRecentDrugs(path, drugs));
  const RecentLoad loaded = LoadRecentDrugs(path);
  EXPECT_FALSE(loaded.problem);
  EXPECT_EQ(loaded.drugs.Recent(), drugs.Recent());
  EXPECT_EQ(loaded.drugs.Favourites(), drugs.Favourites());
  EXPECT_NE(ReadBytes(path).find("بنادول"), std::string::npos);  // UTF-8 on disk
}

// Loading only reads; the window's start sets a broken file aside, never
// over one set aside before, and names the file that is wrong.
TEST(RecentDrugsTest, MissingFileStartsEmptyBrokenFileIsSetAsideAtTheStart) {
  TempDir dir;
  const auto path = dir / "recent-drugs.txt";
  const RecentLoad missing = OpenRecentDrugs(path);
  EXPECT_FALSE(missing.problem);
  EXPECT_TRUE(missing.drugs.Recent().empty());

  // The broken cases are an empty file, a wrong header, too few fields, an unknown record letter,
  // a last line with no newline, an unknown escape, and the byte 0xff, which is never valid UTF-8.
  const std::string_view broken[] = {
      "",
      "something else\n",
      "Qorvanta recent drugs 1\nR\tonly\ttwo\n",
      "Qorvanta recent drugs 1\nX\ta\tb\tc\td\te\tf\tg\n",
      "Qorvanta recent drugs 1\nR\ta\tb\tc\td\te\tf\tg",  // cut short
      "Qorvanta recent drugs 1\nR\ta\\q\tb\tc\td\te\tf\tg\n",
      "Qorvanta recent drugs 1\nR\t\xff\tb\tc\td\te\tf\tg\n",
  };
  for (std::size_t i = 0; i < std::size(broken); ++i) {
    const std::string_view bytes = broken[i];
    WriteBytes(path, bytes);
    const RecentLoad read = LoadRecentDrugs(path);
    ASSERT_TRUE(read.problem) << bytes;
    // Each problem message starts with the file's path and ": ".
    EXPECT_EQ(read.problem->find(path.string() + ": "), 0u) << *read.problem;
    EXPECT_EQ(ReadBytes(path), bytes) << "loading changed nothing";

    // Opening reads the broken file, starts with empty lists and moves the file aside. The first
    // goes to .broken, the next to .broken.1 and so on, so no earlier copy is overwritten.
    const RecentLoad opened = OpenRecentDrugs(path);
    EXPECT_TRUE(opened.drugs.Recent().empty());
    EXPECT_FALSE(std::filesystem::exists(path));
    auto aside = dir / "recent-drugs.txt.broken";
    if (i > 0) aside += "." + std::to_string(i);
    EXPECT_EQ(ReadBytes(aside), bytes) << "every earlier one kept";
    EXPECT_NE(opened.problem->find("set aside as " + aside.string()), std::string::npos) << *opened.problem;
  }
  for (std::size_t i = 0; i < std::size(broken); ++i) {
    auto aside = dir / "recent-drugs.txt.broken";
    if (i > 0) aside += "." + std::to_string(i);
    EXPECT_EQ(ReadBytes(aside), broken[i]);
  }
  // A folder in the file's place is also reported as a problem by loading.
  std::filesystem::create_directory(path);
  EXPECT_TRUE(LoadRecentDrugs(path).problem);
}

// A stray journal or temporary file beside a good list is nobody's business:
// the list is read, and nothing is set aside.
TEST(RecentDrugsTest, StrayFilesBesideAGoodListChangeNothing) {
  TempDir dir;
  const auto path = dir / "recent-drugs.txt";
  RecentDrugs drugs;
  drugs.ToggleFavourite(Product("Kept"));
  ASSERT_FALSE(SaveRecentDrugs(path, drugs));
  // A journal and a half-written temporary file are left beside a good list; opening must read the
  // list and move nothing aside.
  WriteBytes(dir / "qorvanta-write.journal", "qorvanta write journal\nnot whole");
  WriteBytes(dir / "recent-drugs.txt.new-1-0", "half");
  const RecentLoad opened = OpenRecentDrugs(path);
  EXPECT_FALSE(opened.problem) << *opened.problem;
  EXPECT_EQ(opened.drugs.Favourites(), drugs.Favourites());
  EXPECT_FALSE(std::filesystem::exists(dir / "recent-drugs.txt.broken"));
}

TEST(RecentDrugsTest, ProductFoundByIdentityInAnotherRelease) {
  const DrugTable before = MakeTable({{.slot = 3,
                                       .trade = "Panadol ",
                                       .generic = "Paracetamol",
                                       .packCount = 20,
                                       .packUnit = "tablets",
                                       .form = "Tablets",
                                       .concentration = 500,
                                       .concUnit = "mg"}},
                                     10);
  const DrugTable after = MakeTable({{.slot = 2,
                                      .trade = "Panadol",
                                      .generic = "Paracetamol",
                                      .packCount = 10,
                                      .packUnit = "tablets",
                                      .form = "Tablets",
                                      .concentration = 500,
                                      .concUnit = "mg"},
                                     {.slot = 7,
                                      .trade = "Panadol",
                                      .generic = "Paracetamol",
                                      .packCount = 20,
                                      .packUnit = "tablets",
                                      .form = "Tablets",
                                      .concentration = 500,
                                      .concUnit = "mg"}},
                                    10);
  // The identity is taken with the trade name's trailing blank trimmed.
  const ProductIdentity product = IdentityOf(before, 3);
  EXPECT_EQ(product.trade, "Panadol");
  // Only slot 7 matches on every identity field, pack count 20 included; slot 2 differs by its
  // pack count. A table without the product gives 0.
  EXPECT_EQ(FindProduct(after, product), 7);
  EXPECT_EQ(FindProduct(MakeTable({}, 10), product), 0);
}

}  // namespace
