// SPDX-License-Identifier: MIT
// The result list's order for results of every size: the list box's order,
// letter case ignored, equal names in slot order, a slot added twice standing
// there twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/search/ResultList.h"
#include "core/text/Text.h"
#include "support/Fixture.h"

namespace qv {
namespace {

// Both the table size and the highest slot filled, so every slot of the table holds a name.
constexpr int kListSlots = 64;

// Names repeat across slots in different letter case, with a leading blank and an empty name among
// them; slot s takes names[(s * 7) % 10], so slot 1 gets "delta", slot 2 "beta" and slot 10
// "Beta".
DrugTable NamedTable() {
  DrugTable table(kListSlots);
  const char* names[] = {"Beta", "alpha", "ALPHA", "  Gamma", "beta", "", "Alpha 2", "delta", "Zeta", "Alpha"};
  for (int slot = 1; slot <= kListSlots; ++slot) {
    test::PutRecord(table, {.slot = slot, .trade = names[(slot * 7) % std::size(names)]});
  }
  table.Restore();
  return table;
}

// Builds the expected order independently: stable_sort keeps slots whose names CompareShown ranks
// equal in the order given, which is slot order in every case here, and a slot given twice stays
// twice, side by side.
std::vector<int> ListOrder(const DrugTable& table, std::vector<int> slots) {
  std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) {
    return CompareShown(table.Trimmed(a, Field::TradeName), table.Trimmed(b, Field::TradeName)) < 0;
  });
  return slots;
}

TEST(ResultListOrderTest, EverySizeOfResultIsInTheListOrder) {
  const DrugTable table = NamedTable();
  struct Case {
    const char* what;
    std::vector<int> slots;
  };
  std::vector<Case> cases = {{"none", {}}, {"one", {5}}, {"three", {2, 3, 40}}};
  Case all{"all", {}}, everyThird{"every third", {}}, repeated{"all, one slot twice", {}};
  for (int slot = 1; slot <= kListSlots; ++slot) {
    all.slots.push_back(slot);
    if (slot % 3 == 0) everyThird.slots.push_back(slot);
    repeated.slots.push_back(slot);
    // Slot 10 goes in twice, so the result list must hold it twice as well.
    if (slot == 10) repeated.slots.push_back(slot);
  }
  cases.push_back(all);
  cases.push_back(everyThird);
  cases.push_back(repeated);
  for (const auto& c : cases) {
    // The case's label identifies a failing case.
    EXPECT_EQ(ResultList::FromScan(table, c.slots).Slots(), ListOrder(table, c.slots)) << c.what;
  }
}

}  // namespace
}  // namespace qv
