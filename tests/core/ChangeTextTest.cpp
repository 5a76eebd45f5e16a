// SPDX-License-Identifier: MIT
// How tables of changes name a product and write a change of price.

#include <gtest/gtest.h>

#include "core/release/ChangeText.h"
#include "support/Fixture.h"

namespace qv::test {
namespace {

TEST(ChangeText, NamesAProductByTradeNameStrengthFormAndPack) {
  const DrugTable table = MakeTable({{.slot = 1,
                                      .trade = "Amoxil  ",
                                      .packCount = 20,
                                      .packUnit = "capsules",
                                      .form = "Capsule",
                                      .concentration = 500,
                                      .concUnit = "mg"},
                                     {.slot = 2, .trade = "Bare"}});
  // The trade name loses its trailing blanks, and the parts follow in a fixed order joined by ",
  // ": trade name, strength with its unit, form, then pack count with its unit.
  EXPECT_EQ(ProductLabel(table, 1), "Amoxil, 500 mg, Capsule, 20 capsules");
  // Slot 2 has only a trade name, so the label is that name alone, with no empty parts or stray
  // commas.
  EXPECT_EQ(ProductLabel(table, 2), "Bare");  // no strength or pack of 0
}

TEST(ChangeText, APriceThatFallsToNothingReadsNoPrice) {
  const struct {
    float oldPrice, newPrice;
    // Each case is old price, new price and the text expected. The change is taken against the old
    // price: 10 to 12 is +2/10 = +20.0%, and 20 to 15 is −5/20 = −25.0%. A new price of 0 reads
    // "no price". An old price of 0 gives an empty text, since no percentage can be taken from it.
    const char* text;
  } cases[] = {{10, 12, "+20.0%"}, {20, 15, "-25.0%"}, {10, 0, "no price"}, {0, 5, ""}, {0, 0, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(PriceChangeText({1, 1, c.oldPrice, c.newPrice}), c.text) << c.oldPrice << " " << c.newPrice;
  }
}

}  // namespace
}  // namespace qv::test
