// SPDX-License-Identifier: MIT
#pragma once
// The drug card as one JSON object, for a program that reads it (a till):
// every field the card shows as a value of its own rather than inside a
// composed line.

#include "Json.h"
#include "core/data/DrugTable.h"

namespace qv::cli {

// {"slot", "tradeName", "genericName", "regNo", "regDetailNumber",
// "regDetailText", "price", "packCount", "packUnit", "concentration",
// "concentrationUnit", "form", "company", "companyNote", "secondCompany",
// "secondCompanyNote", "pharmClass", "information"}, in that order: texts
// trimmed as the card shows them (an empty one is ""), price in LE rounded to
// two decimals (null when it is not a finite number), concentration as the
// card shows it, information the whole information sheet.
Json CardObject(const DrugTable& table, int slot);

}  // namespace qv::cli
