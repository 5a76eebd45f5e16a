// SPDX-License-Identifier: MIT
#pragma once
// The price columns of a drug as the command line prints them: with --details
// after a list entry's slot and name, and in the rows of compare. Texts are
// UTF-8; a tab or line break inside a stored text becomes a blank, so that a
// row stays one line of tab-separated fields.

#include <string>
#include <vector>

#include "Json.h"
#include "core/pricing/PriceRow.h"

namespace qv::cli {

// A stored text (code page 1256) as one UTF-8 field.
std::string FieldText(std::string_view cp1256);

// Strength, form, pack, price and price per unit (or why there is none).
std::vector<std::string> PriceColumns(const PriceRow& row);

// {"company", "family", "form", "generic", "name", "packCount", "packUnit",
// "price", "problem", "slot", "strength", "unitPrice"}, keys in that order;
// price and unitPrice are null when there is none, problem is null when
// there is a price per unit.
Json PriceObject(const DrugTable& table, const PriceRow& row);

}  // namespace qv::cli
