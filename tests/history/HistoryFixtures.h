// SPDX-License-Identifier: MIT
#pragma once
// Three small releases with known changes between them, for the tests of the
// release history.

#include <string>

#include "history/HistoryStore.h"
#include "support/Fixture.h"

namespace qv::test {

inline FixtureDrug HistoryProduct(int slot, const std::string& trade, float price, std::int16_t packCount = 20) {
  return {.slot = slot,
          .trade = trade,
          .generic = "Amoxicillin",
          .company = "Nile",
          .price = price,
          .packCount = packCount,
          .packUnit = "tablets",
          .form = "Tablet",
          .concentration = 500,
          .concUnit = "mg"};
}

// October: Alpha 10, Beta 20, Gamma 30 (20 tablets), Delta 5, Zeta 8.
inline DrugTable October() {
  return MakeTable({HistoryProduct(1, "Alpha", 10), HistoryProduct(2, "Beta", 20), HistoryProduct(3, "Gamma", 30),
                    HistoryProduct(4, "Delta", 5), HistoryProduct(5, "Zeta", 8)});
}

// November: Alpha moves to slot 9 at 12 (+20 %), Beta falls to 15 (-25 %),
// Gamma comes in packs of 30, Delta is withdrawn, Eta is new, Zeta has
// another company.
inline DrugTable November() {
  FixtureDrug zeta = HistoryProduct(5, "Zeta", 8);
  zeta.company = "Delta Pharma";
  return MakeTable({HistoryProduct(9, "Alpha", 12), HistoryProduct(2, "Beta", 15), HistoryProduct(3, "Gamma", 30, 30),
                    HistoryProduct(6, "Eta", 7), zeta});
}

// December: Alpha rises by 10 LE to 22; the rest as in November.
inline DrugTable December() {
  FixtureDrug zeta = HistoryProduct(5, "Zeta", 8);
  zeta.company = "Delta Pharma";
  return MakeTable({HistoryProduct(9, "Alpha", 22), HistoryProduct(2, "Beta", 15), HistoryProduct(3, "Gamma", 30, 30),
                    HistoryProduct(6, "Eta", 7), zeta});
}

inline ReleaseFacts FactsFor(const std::string& month) {
  return {"2026-12-13", "2026-" + month + "-01", "hash-" + month, "/releases/" + month};
}

}  // namespace qv::test
