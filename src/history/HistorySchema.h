// SPDX-License-Identifier: MIT
#pragma once
// The tables of the release history and their version (docs/data-files.md).
// The version is SQLite's user_version: 0 is a new, empty file; a file of an
// older version is brought up to this one step by step, in one transaction,
// when it is opened to record; a file of a newer version is left alone. A
// reader reads a file of an older version as it is: version 1 lacks
// data_files, which spares reading the data files of a folder whose release
// is known, and versions 1 and 2 lack release_changes, which spares
// computing the changes between a release and its neighbours.

#include <cstdint>

#include "Sqlite.h"

namespace qv {

inline constexpr std::int64_t kHistorySchemaVersion = 3;

// The version a history file is at.
std::int64_t HistorySchemaVersion(SqliteConnection& connection);

// Brings a file of version `from` (less than kHistorySchemaVersion) up to
// this one. The caller holds the write transaction.
void MigrateHistorySchema(SqliteConnection& connection, std::int64_t from);

}  // namespace qv
