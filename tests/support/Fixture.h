// SPDX-License-Identifier: MIT
#pragma once
// Small drug tables built in memory for tests.

#include <initializer_list>
#include <string>

#include "core/data/DrugTable.h"

namespace qv::test {

// One record; texts are code page 1256 bytes (ASCII in most tests).
struct FixtureDrug {
  int slot = 0;
  std::string trade{}, generic{}, company{}, companyNote{}, secondCompany{}, secondCompanyNote{};
  float price = 0;  // the restored price the table should hold
  std::int16_t regDetailNumber = 0;
  std::string regDetailText{};
  std::int16_t packCount = 0;
  std::string info{}, packUnit{}, form{};
  float concentration = 0;
  std::string regNo{}, concUnit{}, pharmClass{};

  bool operator==(const FixtureDrug&) const = default;
};

// A table of `slots` slots holding the given records (stored with the price
// offset added, as the file would hold them) and, when `withVersion`, the
// version record 1411 in slot 12000.
DrugTable MakeTable(std::initializer_list<FixtureDrug> drugs, int slots = 12000, bool withVersion = true);

// Writes one record into a table's slot in stored form (no Restore()).
void PutRecord(DrugTable& table, const FixtureDrug& drug);

}  // namespace qv::test
