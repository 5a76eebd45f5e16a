// SPDX-License-Identifier: MIT
#include "ProductIdentity.h"

#include "../text/Text.h"

namespace qv {

// Starts from the trade name. A strength of "0" and a pack count of "0" are left out. The pack
// unit follows the count after a blank, or directly after ", " when the count was dropped: count
// "20" and unit "capsules" give ", 20 capsules", count "0" gives ", capsules".
std::string ProductLabel(const ProductIdentity& product) {
  std::string label = product.trade;
  auto add = [&](std::string_view separator, const std::string& part) {
    if (!part.empty()) label.append(separator).append(part);
  };
  if (product.strength != "0") add(" ", product.strength);
  add(" ", product.strengthUnit);
  add(", ", product.form);
  if (product.packCount != "0") add(", ", product.packCount);
  add(product.packCount != "0" ? " " : ", ", product.packUnit);
  return label;
}

// Texts are trimmed, and strength and pack count are formatted from their numbers, so an identity
// compares equal to one built the same way from another release.
ProductIdentity IdentityOf(const DrugTable& table, int slot) {
  return {std::string(table.Trimmed(slot, Field::TradeName)),
          std::string(table.Trimmed(slot, Field::GenericName)),
          FormatSingle(table.Concentration(slot)),
          std::string(table.Trimmed(slot, Field::ConcUnit)),
          std::string(table.Trimmed(slot, Field::DosageForm)),
          std::string(table.Trimmed(slot, Field::PackUnit)),
          FormatInt16(table.Int16(slot, Field::PackCount))};
}

int FindProduct(const DrugTable& table, const ProductIdentity& product) {
  // An empty trade name matches nothing, so no search is made.
  if (product.trade.empty()) return 0;
  for (int slot = 1; slot <= table.SlotCount(); ++slot) {
    // The trade name alone is compared first, so the full identity is built only for slots that
    // could match.
    if (table.HoldsProduct(slot) && table.Trimmed(slot, Field::TradeName) == product.trade &&
        IdentityOf(table, slot) == product) {
      return slot;
    }
  }
  return 0;
}

}  // namespace qv
