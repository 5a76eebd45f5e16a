// SPDX-License-Identifier: MIT
#pragma once
// When two drugs are the same medicine for the buyer: the same international
// name, the same strength in the same unit, and the same kind of form.

#include "PriceRow.h"

namespace qv {

// Equivalents: trimmed international names equal ignoring case (and not
// blank), concentrations that print alike, trimmed units equal ignoring case,
// and equal dosage-form families; when neither has a family, trimmed forms
// equal ignoring case. Units are not converted: 0.5 g is not 500 mg.
bool AreEquivalents(const DrugTable& table, const PriceRow& a, const PriceRow& b);

}  // namespace qv
