// SPDX-License-Identifier: MIT
#include "ChangeRows.h"

#include <cmath>

#include "core/pricing/PriceRow.h"
#include "core/pricing/PriceText.h"
#include "core/release/ChangeText.h"
#include "core/text/Cp1256.h"
#include "core/text/Text.h"

namespace qv {
namespace {

// A price as shown (PriceValue), none when it is no number.
std::optional<double> Finite(double shown) {
  return std::isfinite(shown) ? std::optional<double>(shown) : std::nullopt;
}

// The descriptive columns, from whichever release has the product (the newer first).
ChangeRow Described(ChangeKind kind, const DrugTable& table, int oldSlot, int newSlot, int slot) {
  // The columns come from `slot` in the given table: price and other changes pass the newer
  // release with newSlot, and withdrawn products pass the older release with their old slot.
  const PriceRow row = MakeProductRow(table, slot);
  ChangeRow change;
  change.kind = kind;
  change.oldSlot = oldSlot;
  change.newSlot = newSlot;
  change.tradeName = Cp1256ToUtf8(row.tradeName);
  change.strength = Cp1256ToUtf8(StrengthText(row));
  change.form = Cp1256ToUtf8(row.form);
  change.pack = Cp1256ToUtf8(PackText(row));
  change.company = Cp1256ToUtf8(row.company);
  change.pharmClass = Cp1256ToUtf8(table.Trimmed(slot, Field::PharmClass));
  return change;
}

}  // namespace

std::vector<ChangeRow> ChangeRowsOf(const ReleaseChanges& changes) {
  std::vector<ChangeRow> rows;
  const ReleaseDiff& diff = changes.diff;
  for (const auto& price : diff.priceChanges) {
    // Each price is written out and read back once, not once per column.
    const double before = PriceValue(price.oldPrice);
    const double after = PriceValue(price.newPrice);
    // A comparison with NaN is false, so a price that is not a number on either side makes the row
    // a PriceCut.
    ChangeRow row = Described(after > before ? ChangeKind::PriceRise : ChangeKind::PriceCut, changes.after,
                              price.oldSlot, price.newSlot, price.newSlot);
    row.oldPrice = Finite(before);
    row.newPrice = Finite(after);
    // The amount needs both prices; from 10 to 12 it is 2, and with either price missing it stays
    // none.
    if (row.oldPrice && row.newPrice) row.changeAmount = *row.newPrice - *row.oldPrice;
    // The percent and the text get the prices as read, including ones that are not numbers, so
    // they can report a missing price themselves.
    row.changePercent = PriceChangePercent(before, after);
    row.changeText = PriceChangeText(before, after);
    rows.push_back(std::move(row));
  }
  for (int slot : diff.added) {
    // A new product has no old slot (0) and only a new price.
    ChangeRow row = Described(ChangeKind::New, changes.after, 0, slot, slot);
    row.newPrice = Finite(PriceValue(changes.after.Price(slot)));
    rows.push_back(std::move(row));
  }
  for (int slot : diff.removed) {
    ChangeRow row = Described(ChangeKind::Withdrawn, changes.before, slot, 0, slot);
    row.oldPrice = Finite(PriceValue(changes.before.Price(slot)));
    rows.push_back(std::move(row));
  }
  for (const auto& other : diff.otherChanges) {
    ChangeRow row = Described(ChangeKind::Other, changes.after, other.oldSlot, other.newSlot, other.newSlot);
    for (Field field : other.fields) {
      // The names are joined with ", ", for example "A, B" for two changed fields.
      if (!row.otherFields.empty()) row.otherFields += ", ";
      row.otherFields += Info(field).name;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace qv
