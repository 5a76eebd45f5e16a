// SPDX-License-Identifier: MIT
#pragma once
// The tables of the release history and their version (docs/data-files.md).
// The version is SQLite's user_version: 0 is a new, empty file; a file of an
// older version is brought up to this one step by step, in one transaction,
// when it is opened to record; a file of a version this program does not
// know (newer, or below 0) is left alone. A reader reads a file of an older
// version as it is: the tables it reads are those of version 1, and a file
// below kDataDateFromVersion has every data date from the files.

#include <cstdint>

#include "Sqlite.h"

namespace qv {

inline constexpr std::int64_t kHistorySchemaVersion = 5;
// The version from which a release keeps where its data date came from.
inline constexpr std::int64_t kDataDateFromVersion = 5;

// The version a history file is at.
std::int64_t HistorySchemaVersion(SqliteConnection& connection);

// Brings a file of version `from` (0 to kHistorySchemaVersion - 1) up to
// this one. The caller holds the write transaction.
void MigrateHistorySchema(SqliteConnection& connection, std::int64_t from);

}  // namespace qv
