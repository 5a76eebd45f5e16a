// SPDX-License-Identifier: MIT
#include "HistorySchema.h"

#include <array>
#include <string>

namespace qv {
namespace {

// kMigrations[n] takes a file from version n to n + 1.
constexpr std::array<const char*, kHistorySchemaVersion> kMigrations = {
    R"sql(
CREATE TABLE release (
  id INTEGER PRIMARY KEY,
  recorded TEXT NOT NULL,
  data_date TEXT NOT NULL,
  content_hash TEXT NOT NULL UNIQUE,
  products INTEGER NOT NULL,
  source TEXT NOT NULL
);
CREATE TABLE product (
  id INTEGER PRIMARY KEY,
  identity BLOB NOT NULL UNIQUE,
  trade_name TEXT NOT NULL
);
CREATE TABLE product_record (
  id INTEGER PRIMARY KEY,
  product_id INTEGER NOT NULL REFERENCES product(id),
  hash INTEGER NOT NULL,
  record BLOB NOT NULL
);
CREATE INDEX product_record_by_hash ON product_record(product_id, hash);
CREATE TABLE release_product (
  release_id INTEGER NOT NULL REFERENCES release(id),
  slot INTEGER NOT NULL,
  product_id INTEGER NOT NULL REFERENCES product(id),
  record_id INTEGER NOT NULL REFERENCES product_record(id),
  price REAL,
  stored_price INTEGER NOT NULL,
  PRIMARY KEY (release_id, slot)
) WITHOUT ROWID;
CREATE INDEX release_product_by_product ON release_product(product_id, release_id);
)sql",
    // Versions 2 and 3 kept what a later program computes when asked: which
    // release a folder's files were last seen to hold (data_files) and the
    // changes between neighbouring releases (release_changes).
    "",
    "",
    R"sql(
DROP TABLE IF EXISTS release_changes;
DROP TABLE IF EXISTS data_files;
)sql",
    // Where each release's data date came from; a release recorded before
    // had the date of its files.
    "ALTER TABLE release ADD COLUMN data_date_from TEXT NOT NULL DEFAULT 'files';",
};

}  // namespace

std::int64_t HistorySchemaVersion(SqliteConnection& connection) { return connection.QueryInt("PRAGMA user_version"); }

void MigrateHistorySchema(SqliteConnection& connection, std::int64_t from) {
  for (std::int64_t version = from; version < kHistorySchemaVersion; ++version) {
    connection.Execute(kMigrations[static_cast<std::size_t>(version)]);
  }
  connection.Execute("PRAGMA user_version = " + std::to_string(kHistorySchemaVersion));
}

}  // namespace qv
