// SPDX-License-Identifier: MIT
// Histories written by earlier versions of the program, made here with the
// tables those versions made: each is read as it is, left unwritten by a
// reader, and brought up to this version in one transaction when a release
// is next recorded, its releases kept and the tables no longer used gone.

#include <gtest/gtest.h>

#include <algorithm>

#include "HistoryFixtures.h"
#include "core/release/ProductKey.h"
#include "core/release/Release.h"
#include "core/text/Text.h"
#include "history/ContentHash.h"
#include "history/HistorySchema.h"
#include "history/ReleaseChanges.h"
#include "history/Sqlite.h"
#include "history/StoredRecord.h"
#include "support/TempDir.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// The tables of version 1, as it made them.
constexpr const char* kVersion1 = R"sql(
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
)sql";

// What version 2 added, and version 3.
constexpr const char* kVersion2 = R"sql(
CREATE TABLE data_files (
  folder TEXT PRIMARY KEY,
  identity TEXT NOT NULL,
  release_id INTEGER NOT NULL REFERENCES release(id)
) WITHOUT ROWID;
)sql";
// Adds release_changes. MakeHistory uses it only for version 3, and AllOrNothing uses it to build
// a version 3 file by hand.
constexpr const char* kVersion3 = R"sql(
CREATE TABLE release_changes (
  from_id INTEGER NOT NULL REFERENCES release(id),
  to_id INTEGER NOT NULL REFERENCES release(id),
  hash INTEGER NOT NULL,
  changes BLOB NOT NULL,
  PRIMARY KEY (from_id, to_id)
);
)sql";

// Writes `drugs` as release `id` the way those versions wrote one.
void WriteRelease(SqliteConnection& db, std::int64_t id, const DrugTable& drugs, const ReleaseFacts& facts) {
  // Writes one release row whose product count is the number of product slots. Then, for each
  // slot, it adds the product if its serialized key is new, looks up the product's id, stores the
  // compact record with its FNV-1a hash cast to a signed 64-bit integer, and links slot, product,
  // record, price and stored price bits in release_product.
  const std::vector<int> slots = ProductSlots(drugs);
  SqliteStatement release(db, "INSERT INTO release VALUES (?, ?, ?, ?, ?, ?)");
  release.Bind(1, id).Bind(2, facts.recorded).Bind(3, facts.dataDate).Bind(4, facts.contentHash);
  release.Bind(5, static_cast<std::int64_t>(slots.size())).Bind(6, facts.source).Step();
  for (int slot : slots) {
    // identity is UNIQUE, so a key already stored by an earlier slot or release keeps its row and
    // id instead of failing.
    SqliteStatement product(db, "INSERT OR IGNORE INTO product (identity, trade_name) VALUES (?, ?)");
    product.BindBlob(1, SerializedKey(KeyOf(drugs, slot))).Bind(2, std::string(drugs.Trimmed(slot, Field::TradeName)));
    product.Step();
    // The id is looked up rather than taken from LastInsertId, because an ignored insert adds no
    // row.
    SqliteStatement productId(db, "SELECT id FROM product WHERE identity = ?");
    productId.BindBlob(1, SerializedKey(KeyOf(drugs, slot))).Step();
    const std::string record = CompactRecord(drugs.Record(slot));
    SqliteStatement addRecord(db, "INSERT INTO product_record (product_id, hash, record) VALUES (?, ?, ?)");
    addRecord.Bind(1, productId.Int(0)).Bind(2, static_cast<std::int64_t>(Fnv1a64(record))).BindBlob(3, record).Step();
    SqliteStatement item(db, "INSERT INTO release_product VALUES (?, ?, ?, ?, ?, ?)");
    // LastInsertId here is the product_record row just inserted. The SELECT above inserts nothing,
    // so it cannot shift the value.
    item.Bind(1, id).Bind(2, std::int64_t{slot}).Bind(3, productId.Int(0)).Bind(4, db.LastInsertId());
    item.Bind(5, PriceValue(drugs.Price(slot)));
    item.Bind(6, std::int64_t{StoredPriceBits(drugs.Record(slot))}).Step();
  }
}

// A history of `version` holding October and November, with a row in
// every table that version had (version 4 had those of version 1 again).
void MakeHistory(const fs::path& file, int version) {
  // Version 1 tables are always made. Version 2 adds data_files, version 3 adds both data_files
  // and release_changes, and version 4 gets the version 1 tables alone.
  SqliteConnection db(file, SqliteConnection::Mode::ReadWriteCreate, 0);
  db.Execute(kVersion1);
  const bool dataFiles = version == 2 || version == 3;
  const bool releaseChanges = version == 3;
  if (dataFiles) db.Execute(kVersion2);
  if (releaseChanges) db.Execute(kVersion3);
  WriteRelease(db, 1, October(), FactsFor("10"));
  WriteRelease(db, 2, November(), FactsFor("11"));
  // A row goes into each extra table, so the migration has data to drop and not just empty tables.
  if (dataFiles) db.Execute("INSERT INTO data_files VALUES ('/data/DBI', '1:2:3:4:5 6:7:8:9:10', 2)");
  if (releaseChanges) db.Execute("INSERT INTO release_changes VALUES (1, 2, 7, x'00')");
  // The version stamp is written last, after every table and row.
  db.Execute("PRAGMA user_version = " + std::to_string(version));
}

// Lists the table names in sorted order, so they can be compared with a fixed expected list.
std::vector<std::string> Tables(const fs::path& file) {
  SqliteConnection db(file, SqliteConnection::Mode::ReadOnly, 0);
  SqliteStatement tables(db, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name");
  std::vector<std::string> names;
  while (tables.Step()) names.emplace_back(tables.Text(0));
  return names;
}

std::int64_t VersionOf(const fs::path& file) {
  return SqliteConnection(file, SqliteConnection::Mode::ReadOnly, 0).QueryInt("PRAGMA user_version");
}

TEST(HistoryMigration, EveryEarlierVersionIsReadThenBroughtUp) {
  // Runs for every version below the current one, so a new schema version adds a case here on its
  // own.
  for (int version = 1; version < kHistorySchemaVersion; ++version) {
    SCOPED_TRACE(version);
    TempDir dir;
    const fs::path file = dir / "history.sqlite";
    MakeHistory(file, version);
    const std::string bytes = ReadBytes(file);
    {
      // The scope closes the reader before the file's bytes are compared.
      HistoryStore store = HistoryStore::OpenToRead(file);
      ASSERT_EQ(store.Releases().size(), 2u);
      // Releases written by these versions carry no data-date source and read back as
      // DataDateFrom::Files.
      EXPECT_EQ(store.Releases()[1].facts.dataDateFrom, DataDateFrom::Files);
      // Two price changes from October to November: Alpha 10 to 12 (moved from slot 1 to 9) and
      // Beta 20 to 15.
      EXPECT_EQ(ChangesBetween(store, 1, 2).diff.priceChanges.size(), 2u);
    }
    EXPECT_EQ(ReadBytes(file), bytes) << "a reader writes nothing";

    std::vector<std::string> notes;
    // Opening to record brings the file up at once, with no notes. The version becomes current,
    // and only the four version 1 tables remain, since data_files and release_changes are dropped.
    HistoryStore store = HistoryStore::OpenToRecord(file, notes);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(VersionOf(file), kHistorySchemaVersion);
    EXPECT_EQ(Tables(file), (std::vector<std::string>{"product", "product_record", "release", "release_product"}));
    // November was carried over by the migration, so recording it again reports it as already
    // recorded.
    EXPECT_EQ(store.Record(November(), FactsFor("11")).alreadyRecorded, true);
    ReleaseFacts given = FactsFor("12");
    given.dataDateFrom = DataDateFrom::Given;
    // December, with a Given data date, takes id 3, the one after the two migrated releases.
    EXPECT_EQ(store.Record(December(), given).id, 3);
    const std::vector<RecordedRelease> releases = HistoryStore::OpenToRead(file).Releases();
    ASSERT_EQ(releases.size(), 3u);
    EXPECT_EQ(releases[0].facts.dataDateFrom, DataDateFrom::Files) << "recorded before, from its files";
    EXPECT_EQ(releases[2].facts.dataDateFrom, DataDateFrom::Given);
    const ReleaseChanges changes = ChangesBetween(store, 2, 3);
    // One price change from November to December: Alpha 12 to 22 at its new slot 9.
    ASSERT_EQ(changes.diff.priceChanges.size(), 1u);
    EXPECT_EQ(changes.diff.priceChanges[0].newSlot, 9);
    // A record written by the old version still loads byte for byte.
    EXPECT_EQ(store.LoadRelease(1).Record(1), October().Record(1));
  }
}

// A migration that fails part way leaves the file at its version, whole:
// here data_files is a view, which the second drop refuses.
TEST(HistoryMigration, AllOrNothing) {
  TempDir dir;
  const fs::path file = dir / "history.sqlite";
  MakeHistory(file, 1);
  {
    // Builds a version 3 file by hand: release_changes as a table and data_files as a view.
    SqliteConnection db(file, SqliteConnection::Mode::ReadWriteCreate, 0);
    db.Execute(kVersion3);
    db.Execute("CREATE VIEW data_files AS SELECT id AS release_id FROM release; PRAGMA user_version = 3");
  }
  std::vector<std::string> notes;
  // Opening to record must throw. If it returns instead, the test records a failure.
  try {
    HistoryStore::OpenToRecord(file, notes);
    ADD_FAILURE() << "brought up";
  } catch (const HistoryError& error) {
    EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
  }
  // The version stays at 3 and release_changes is still present. Whatever the migration did before
  // it failed was undone.
  EXPECT_EQ(VersionOf(file), 3);
  EXPECT_EQ(Tables(file),
            (std::vector<std::string>{"product", "product_record", "release", "release_changes", "release_product"}));
  // The untouched file still reads, with both releases.
  EXPECT_EQ(HistoryStore::OpenToRead(file).Releases().size(), 2u);
}

}  // namespace
}  // namespace qv::test
