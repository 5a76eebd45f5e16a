// SPDX-License-Identifier: MIT
#include "ProductIdentity.h"

#include "../text/Text.h"

namespace qv {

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
  if (product.trade.empty()) return 0;
  // The version record is no product.
  const int last = std::min(table.SlotCount(), kVersionSlot - 1);
  for (int slot = 1; slot <= last; ++slot) {
    if (table.Trimmed(slot, Field::TradeName) == product.trade && IdentityOf(table, slot) == product) return slot;
  }
  return 0;
}

}  // namespace qv
