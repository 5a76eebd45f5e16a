// SPDX-License-Identifier: MIT
#pragma once
// Reading the drug database file into a drug table (layout in DrugRecord.h).

#include <filesystem>
#include <optional>
#include <string>

#include "../os/FileError.h"
#include "DrugTable.h"

namespace qv {

// What the loaded table is for: showing records only, or searching them too,
// when the list ranks are built right after the read (each searched field is
// folded on its first search).
enum class TableUse { Records, Search };

// Fills slots 1..slotCount of `table` (the program reads all 12000) from the
// file, read in large parts straight into place, restores the prices and sets
// DbVersionOk. A file shorter than that leaves the slots past its end empty
// (a record cut in the middle keeps what was read); a longer file is read up
// to its slotCount-th record. A file that cannot be opened or read gives an
// error naming it and the reason; `table` then holds empty records only.
// `table` is replaced whole, so it may be an empty one (DrugTable(0)).
[[nodiscard]] std::optional<FileError> LoadDrugDatabase(const std::filesystem::path& path, DrugTable& table,
                                                        TableUse use = TableUse::Records,
                                                        int slotCount = kFileSlots);

// Why the version record of `table` is refused: "database version is <the
// version it holds>; this program reads version 1411".
std::string DatabaseVersionProblem(const DrugTable& table);

// The bytes of a complete file (records 1..12000, prices in stored form), and
// writing them atomically.
std::string DrugDatabaseBytes(const DrugTable& table);
[[nodiscard]] std::optional<FileError> SaveDrugDatabase(const std::filesystem::path& path, const DrugTable& table);

}  // namespace qv
