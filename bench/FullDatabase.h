// SPDX-License-Identifier: MIT
#pragma once
// A full drug table for the benchmarks, built from the sample products in
// data/sample/drugs.csv: every slot 1..N holds a product (the version record
// stays in slot 12000), repeated round after round with a varied trade name
// and price, and an information sheet grown to a realistic length (400 to
// 1000 bytes) from the sheets of other products.

#include <filesystem>

#include "core/data/DrugTable.h"

namespace qv::bench {

// The table of `slotCount` slots, built once per count and kept.
const DrugTable& FullTable(int slotCount = kFileSlots);

// The next release of the full table as a publisher makes one: every product
// one slot further on (so none is found in its old slot), every tenth price
// up by 5 %, the last product gone.
const DrugTable& NextFullRelease();

// A folder holding the full database file (QVB.Dll, 12000 records) and a class
// list file, written once per run into a temporary folder.
const std::filesystem::path& FullDatabaseFolder();

// A folder holding the next release of the full database (DiffBench.cpp
// says how it differs) with every information sheet edited too, written
// once per run into a temporary folder.
const std::filesystem::path& NextReleaseFolder();

}  // namespace qv::bench
