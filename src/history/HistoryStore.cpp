// SPDX-License-Identifier: MIT
#include "HistoryStore.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "ContentHash.h"
#include "HistorySchema.h"
#include "Sqlite.h"
#include "StoredRecord.h"
#include "core/os/PathText.h"
#include "core/release/Release.h"
#include "core/text/Cp1256.h"
#include "core/text/Text.h"

namespace qv {
namespace {

// One read transaction over many statements, each of which outside one
// would begin and end its own; within a recording's, that one.
class ReadTransaction {
 public:
  // SQLite cannot BEGIN inside an open transaction, so this begins one only when none is open, and
  // only then ends it.
  explicit ReadTransaction(SqliteConnection& db) : db_(db), own_(!db.InTransaction()) {
    if (own_) db_.Execute("BEGIN");
  }
  // Only a transaction this object began is committed here; within a recording's write
  // transaction, the recording decides.
  ~ReadTransaction() {
    if (!own_) return;
    try {
      db_.Execute("COMMIT");
    } catch (const SqliteError&) {
      // Nothing was written: a read transaction that cannot end ends with the connection.
    }
  }
  ReadTransaction(const ReadTransaction&) = delete;
  ReadTransaction& operator=(const ReadTransaction&) = delete;

 private:
  SqliteConnection& db_;
  bool own_;
};

// Undoes the recording's transaction unless it was committed.
class WriteTransaction {
 public:
  // BEGIN IMMEDIATE takes the write lock at once, so a busy history fails here, before any row is
  // written.
  explicit WriteTransaction(SqliteConnection& db) : db_(db) { db_.Execute("BEGIN IMMEDIATE"); }
  ~WriteTransaction() {
    if (open_) {
      try {
        db_.Execute("ROLLBACK");
      } catch (const SqliteError&) {
        // SQLite has rolled back by itself when a statement failed that way.
      }
    }
  }
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;
  // `open_` is cleared only after COMMIT succeeds; if COMMIT throws, the destructor still rolls
  // back.
  void Commit() {
    db_.Execute("COMMIT");
    open_ = false;
  }

 private:
  SqliteConnection& db_;
  bool open_ = true;
};

// content_hash is UNIQUE, so at most one row matches and the first step decides.
std::optional<std::int64_t> ReleaseWithHash(SqliteConnection& db, const std::string& hash) {
  SqliteStatement find(db, "SELECT id FROM release WHERE content_hash = ?");
  find.Bind(1, hash);
  if (find.Step()) return find.Int(0);
  return std::nullopt;
}

// The prefix of the hashes earlier versions recorded releases with.
constexpr const char* kOlderHashes = "SELECT 1 FROM release WHERE content_hash LIKE 'fnv1a64:%' LIMIT 1";

// The statements one product of a recording runs, prepared once.
class ProductWriter {
 public:
  // Preparing the five statements once lets Record reuse them for every product slot instead of
  // preparing them per product.
  explicit ProductWriter(SqliteConnection& db)
      : findProduct_(db, "SELECT id FROM product WHERE identity = ?"),
        addProduct_(db, "INSERT INTO product (identity, trade_name) VALUES (?, ?)"),
        findRecord_(db, "SELECT id FROM product_record WHERE product_id = ? AND hash = ? AND record = ?"),
        addRecord_(db, "INSERT INTO product_record (product_id, hash, record) VALUES (?, ?, ?)"),
        addItem_(db,
                 "INSERT INTO release_product (release_id, slot, product_id, record_id, price, stored_price) "
                 "VALUES (?, ?, ?, ?, ?, ?)"),
        db_(db) {}

  // Writes one release_product row for `slot`, reusing the product row with the same identity key
  // and the record row with the same bytes. This is why releases that share unchanged products
  // share their rows.
  void Write(std::int64_t release, const DrugTable& drugs, int slot) {
    // The trade name is bound only when adding, so an existing product keeps the name it was first
    // recorded with, converted from CP1256 to UTF-8.
    const Row product = FindOrAdd(findProduct_, addProduct_, [&](SqliteStatement& statement, bool adding) {
      statement.BindBlob(1, SerializedKey(KeyOf(drugs, slot)));
      if (adding) statement.Bind(2, Cp1256ToUtf8(drugs.Trimmed(slot, Field::TradeName)));
    });
    const std::string record = CompactRecord(drugs.Record(slot));
    // The FNV-1a hash only narrows the index search; findRecord_ also compares the record bytes,
    // so two different records with the same hash stay separate.
    const auto hash = static_cast<std::int64_t>(Fnv1a64(record));
    const auto bindRecord = [&](SqliteStatement& statement, bool) {
      statement.Bind(1, product.id).Bind(2, hash).BindBlob(3, record);
    };
    // A product added just now has no record to find yet.
    const std::int64_t recordId =
        product.added ? Add(addRecord_, bindRecord) : FindOrAdd(findRecord_, addRecord_, bindRecord).id;
    // A price that is not a finite number is stored as NULL in `price`. `stored_price` keeps the
    // record's own price bits either way, so the exact value can be restored.
    const double shown = PriceValue(drugs.Price(slot));
    addItem_.Bind(1, release).Bind(2, std::int64_t{slot}).Bind(3, product.id).Bind(4, recordId);
    if (std::isfinite(shown)) {
      addItem_.Bind(5, shown);
    } else {
      addItem_.BindNull(5);
    }
    addItem_.Bind(6, std::int64_t{StoredPriceBits(drugs.Record(slot))});
    // The statement is reset for the next product; all six parameters are bound again each time.
    addItem_.Step();
    addItem_.Reset();
  }

 private:
  // `added` tells the caller the row is new, so lookups that depend on it can be skipped.
  struct Row {
    std::int64_t id;
    bool added;
  };

  // The row `find` finds, or the one `add` adds; `bind` binds either.
  template <typename Bind>
  Row FindOrAdd(SqliteStatement& find, SqliteStatement& add, const Bind& bind) {
    // `find` is reset before `add` runs so it can be reused for the next product. The 0 is never
    // returned, since `found` picks `Add`'s id otherwise.
    bind(find, false);
    const bool found = find.Step();
    const std::int64_t id = found ? find.Int(0) : 0;
    find.Reset();
    return found ? Row{id, false} : Row{Add(add, bind), true};
  }

  template <typename Bind>
  std::int64_t Add(SqliteStatement& add, const Bind& bind) {
    // The id is read from the connection right after the insert, before any other insert can
    // change it.
    bind(add, true);
    add.Step();
    add.Reset();
    return db_.LastInsertId();
  }

  SqliteStatement findProduct_, addProduct_, findRecord_, addRecord_, addItem_;
  SqliteConnection& db_;
};

// The words the history keeps for DataDateFrom, in its order.
constexpr const char* kDataDateFromWords[] = {"files", "given", "recorded"};

}  // namespace

// The enum's value indexes the word array, so the words must stay in the enum's order: Files,
// Given, Recorded.
const char* DataDateFromWord(DataDateFrom from) { return kDataDateFromWords[static_cast<int>(from)]; }

// A word outside the array gives no value; Releases reports such a row as a damaged release.
std::optional<DataDateFrom> DataDateFromOfWord(std::string_view word) {
  for (int from = 0; from < static_cast<int>(std::size(kDataDateFromWords)); ++from) {
    if (word == kDataDateFromWords[from]) return static_cast<DataDateFrom>(from);
  }
  return std::nullopt;
}

// Only files at kDataDateFromVersion or later have the data_date_from column; older ones are read
// as if every date came from the files.
HistoryStore::HistoryStore(std::filesystem::path file, std::unique_ptr<SqliteConnection> db, std::int64_t version)
    : file_(std::move(file)), db_(std::move(db)), keepsDateFrom_(version >= kDataDateFromVersion) {}
HistoryStore::~HistoryStore() = default;
HistoryStore::HistoryStore(HistoryStore&&) noexcept = default;
HistoryStore& HistoryStore::operator=(HistoryStore&&) noexcept = default;

// Fail always throws. A busy file gets its own message. A corrupt one is damaged only if
// quick_check fails too; if the pages check "ok", the plain SQLite message is given instead.
void HistoryStore::Fail(const SqliteError& error) const {
  if (error.Busy())
    throw HistoryError(PathText(file_) + ": another program is using the release history (" + error.what() + ")");
  if (error.Corrupt()) {
    bool checks = false;
    try {
      checks = db_ && db_->QueryText("PRAGMA quick_check") == "ok";
    } catch (const SqliteError&) {
      checks = false;  // the check, too, finds it damaged
    }
    if (!checks) {
      throw HistoryError(PathText(file_) + ": is damaged (" + error.what() +
                         "; its pages do not check): move it away, and the next release recorded begins a new history");
    }
  }
  throw HistoryError(PathText(file_) + ": " + error.what());
}

// The dates are YYYY-MM-DD text, so ordering them as text is chronological; the id breaks ties in
// recording order.
std::vector<RecordedRelease> HistoryStore::Releases() {
  std::vector<RecordedRelease> releases;
  if (!db_) return releases;
  try {
    // Older files lack the column, so a literal 'files' stands in and the same column index 6 is
    // read either way.
    SqliteStatement list(*db_, std::string("SELECT id, recorded, data_date, content_hash, source, products, ") +
                                   (keepsDateFrom_ ? "data_date_from" : "'files'") +
                                   " FROM release ORDER BY data_date, id");
    while (list.Step()) {
      const auto from = DataDateFromOfWord(list.Text(6));
      if (!from) {
        throw HistoryError(PathText(file_) + ": release " + std::to_string(list.Int(0)) +
                           " is damaged (its data date is from '" + std::string(list.Text(6)) + "')");
      }
      releases.push_back({list.Int(0),
                          {std::string(list.Text(1)), std::string(list.Text(2)), std::string(list.Text(3)),
                           std::string(list.Text(4)), *from},
                          static_cast<int>(list.Int(5))});
    }
  } catch (const SqliteError& error) {
    Fail(error);
  }
  return releases;
}

// The current hash is tried first. `older` (which re-hashes the files the old way) is called only
// when some row carries an fnv1a64 hash.
std::optional<std::int64_t> HistoryStore::ReleaseWithContent(const std::string& contentHash,
                                                             const OlderContentHash& older) {
  if (!db_) return std::nullopt;
  try {
    if (auto id = ReleaseWithHash(*db_, contentHash)) return id;
    if (older && SqliteStatement(*db_, kOlderHashes).Step()) return ReleaseWithHash(*db_, older());
  } catch (const SqliteError& error) {
    Fail(error);
  }
  return std::nullopt;
}

// With no history or a read-only connection this throws before any transaction begins.
RecordOutcome HistoryStore::Record(const DrugTable& drugs, const ReleaseFacts& facts, const OlderContentHash& older,
                                   const RecordStepCheck& check) {
  if (!db_ || db_->IsReadOnly()) throw HistoryError(PathText(file_) + ": opened to read, not to record");
  const auto step = [&](RecordStep at) {
    if (check) check(at);
  };
  try {
    // The lookup below runs inside the write transaction, so no other writer can record the same
    // content between the check and the insert.
    WriteTransaction transaction(*db_);
    step(RecordStep::Begun);
    // For a release found by its older hash, this replaces the fnv1a64 hash; for one found by the
    // current hash, the `<>` makes the update change nothing.
    if (auto id = ReleaseWithContent(facts.contentHash, older)) {
      // Known by the hash of today from now on.
      SqliteStatement rehash(*db_, "UPDATE release SET content_hash = ? WHERE id = ? AND content_hash <> ?");
      rehash.Bind(1, facts.contentHash).Bind(2, *id).Bind(3, facts.contentHash).Step();
      transaction.Commit();
      return {*id, true};
    }
    // The release row's `products` count is the number of slots written below.
    const std::vector<int> slots = ProductSlots(drugs);
    SqliteStatement addRelease(*db_,
                               "INSERT INTO release (recorded, data_date, content_hash, products, source, "
                               "data_date_from) VALUES (?, ?, ?, ?, ?, ?)");
    addRelease.Bind(1, facts.recorded).Bind(2, facts.dataDate).Bind(3, facts.contentHash);
    addRelease.Bind(4, static_cast<std::int64_t>(slots.size())).Bind(5, facts.source);
    addRelease.Bind(6, std::string_view(DataDateFromWord(facts.dataDateFrom)));
    addRelease.Step();
    const std::int64_t release = db_->LastInsertId();
    // Each `step` call lets the check throw at that point; the transaction's destructor then rolls
    // back everything written so far.
    step(RecordStep::ReleaseRow);
    ProductWriter writer(*db_);
    for (std::size_t i = 0; i < slots.size(); ++i) {
      writer.Write(release, drugs, slots[i]);
      // FirstProduct fires only after the first product is written, and only when there is one.
      if (i == 0) step(RecordStep::FirstProduct);
    }
    step(RecordStep::AllProducts);
    step(RecordStep::BeforeCommit);
    transaction.Commit();
    return {release, false};
  } catch (const SqliteError& error) {
    Fail(error);
  }
}

// The existence check runs inside the same write transaction as the deletes, so the release cannot
// vanish between them.
void HistoryStore::Remove(std::int64_t id) {
  if (!db_ || db_->IsReadOnly()) throw HistoryError(PathText(file_) + ": opened to read, not to record");
  try {
    WriteTransaction transaction(*db_);
    if (!SqliteStatement(*db_, "SELECT 1 FROM release WHERE id = ?").Bind(1, id).Step()) {
      throw HistoryError(PathText(file_) + ": no release " + std::to_string(id) + " is recorded");
    }
    // The records and products go before the rows that hold them, which
    // tell which are the release's own; the keys are checked at the end.
    db_->Execute("PRAGMA defer_foreign_keys = ON");
    // Records go first, then products, because both are found through this release's
    // release_product rows. A record or product is kept when another release's row still uses it.
    constexpr const char* kSteps[] = {
        "DELETE FROM product_record WHERE id IN (SELECT record_id FROM release_product WHERE release_id = ?1) "
        "AND NOT EXISTS (SELECT 1 FROM release_product AS other WHERE other.product_id = product_record.product_id "
        "AND other.record_id = product_record.id AND other.release_id <> ?1)",
        "DELETE FROM product WHERE id IN (SELECT product_id FROM release_product WHERE release_id = ?1) "
        "AND NOT EXISTS (SELECT 1 FROM release_product AS other WHERE other.product_id = product.id "
        "AND other.release_id <> ?1)",
        "DELETE FROM release_product WHERE release_id = ?1",
        "DELETE FROM release WHERE id = ?1",
    };
    // Each step is a fresh statement; the numbered ?1 lets one binding serve every use of the id.
    for (const char* step : kSteps) SqliteStatement(*db_, step).Bind(1, id).Step();
    transaction.Commit();
  } catch (const SqliteError& error) {
    Fail(error);
  }
}

// The columns FillSlot reads: the slot, its stored price and its record.
constexpr const char* kSlotRows =
    "SELECT release_product.slot, release_product.stored_price, product_record.record "
    "FROM release_product JOIN product_record ON product_record.id = release_product.record_id "
    "WHERE release_product.release_id = ?";

// Rejects a slot outside 1 to kVersionSlot - 1 and a record that does not expand, naming the slot
// in the HistoryError. The stored price bits are passed with the record.
void HistoryStore::FillSlot(SqliteStatement& row, std::int64_t id, DrugTable& table) {
  const std::int64_t slot = row.Int(0);
  if (slot < 1 || slot >= kVersionSlot ||
      !ExpandRecord(row.Text(2), static_cast<std::uint32_t>(row.Int(1)), table.MutableRecord(static_cast<int>(slot)))) {
    throw HistoryError(PathText(file_) + ": release " + std::to_string(id) + " is damaged (slot " +
                       std::to_string(slot) + ")");
  }
}

// Throws when the release is not recorded; that HistoryError passes through the catch, which takes
// only SqliteError.
DrugTable HistoryStore::LoadRelease(std::int64_t id) {
  // Each record is written once: the release's own, or an empty one after.
  DrugTable table = DrugTable::ForLoading(kFileSlots);
  // Indexed by slot number, 1 to kFileSlots; index 0 stays unused.
  std::vector<bool> loaded(kFileSlots + 1, false);
  try {
    if (!db_ || !SqliteStatement(*db_, "SELECT 1 FROM release WHERE id = ?").Bind(1, id).Step()) {
      throw HistoryError(PathText(file_) + ": no release " + std::to_string(id) + " is recorded");
    }
    SqliteStatement rows(*db_, kSlotRows);
    rows.Bind(1, id);
    while (rows.Step()) {
      FillSlot(rows, id, table);
      loaded[static_cast<std::size_t>(rows.Int(0))] = true;
    }
  } catch (const SqliteError& error) {
    Fail(error);
  }
  // A slot the release does not hold gets a copy of record 0, so every slot is written exactly
  // once.
  for (int slot = 1; slot <= kFileSlots; ++slot) {
    if (!loaded[static_cast<std::size_t>(slot)])
      std::copy_n(table.Record(0).data(), kRecordSize, table.MutableRecord(slot));
  }
  // Restore runs once, after every slot holds its final record.
  table.Restore();
  return table;
}

// Throws when there is no history. Otherwise each requested slot is filled in turn.
bool HistoryStore::FillSlots(std::int64_t id, const std::vector<int>& slots, DrugTable& table) {
  try {
    if (!db_) throw HistoryError(PathText(file_) + ": no release " + std::to_string(id) + " is recorded");
    // One prepared statement is rebound for each slot.
    SqliteStatement row(*db_, std::string(kSlotRows) + " AND release_product.slot = ?");
    // All the slots are read under one read transaction, so they come from the same state of the
    // file.
    const ReadTransaction reading(*db_);
    for (int slot : slots) {
      row.Bind(1, id).Bind(2, std::int64_t{slot});
      // At the first slot the release does not hold, this returns false. Slots already filled stay
      // written, and Restore is not called.
      if (!row.Step()) return false;
      FillSlot(row, id, table);
      row.Reset();
    }
  } catch (const SqliteError& error) {
    Fail(error);
  }
  table.Restore();
  return true;
}

// Ordered by slot. A NULL price, written for a non-finite one, comes back as no value.
std::vector<ReleaseSlot> HistoryStore::SlotsOf(std::int64_t id) {
  std::vector<ReleaseSlot> slots;
  if (!db_) return slots;
  try {
    SqliteStatement rows(*db_,
                         "SELECT slot, product_id, record_id, price FROM release_product WHERE release_id = ? "
                         "ORDER BY slot");
    rows.Bind(1, id);
    while (rows.Step()) {
      ReleaseSlot slot{static_cast<int>(rows.Int(0)), rows.Int(1), rows.Int(2), std::nullopt};
      if (!rows.IsNull(3)) slot.price = rows.Real(3);
      slots.push_back(slot);
    }
  } catch (const SqliteError& error) {
    Fail(error);
  }
  return slots;
}

// Matches the same serialized key that ProductWriter stores as the product's identity.
std::optional<std::int64_t> HistoryStore::FindProduct(const ProductKey& key) {
  if (!db_) return std::nullopt;
  try {
    SqliteStatement find(*db_, "SELECT id FROM product WHERE identity = ?");
    find.BindBlob(1, SerializedKey(key));
    if (find.Step()) return find.Int(0);
  } catch (const SqliteError& error) {
    Fail(error);
  }
  return std::nullopt;
}

// The name is trimmed before the search. SQLite's NOCASE folds only the letters A to Z.
std::vector<std::int64_t> HistoryStore::ProductsNamed(const std::string& utf8Name) {
  std::vector<std::int64_t> products;
  if (!db_) return products;
  try {
    SqliteStatement find(*db_, "SELECT id FROM product WHERE trade_name = ? COLLATE NOCASE ORDER BY id");
    find.Bind(1, std::string(Trim(utf8Name)));
    while (find.Step()) products.push_back(find.Int(0));
  } catch (const SqliteError& error) {
    Fail(error);
  }
  return products;
}

// The order is that of Releases(), so points line up with the release list.
std::vector<PricePoint> HistoryStore::PricesOf(std::int64_t product) {
  std::vector<PricePoint> points;
  if (!db_) return points;
  try {
    SqliteStatement rows(*db_,
                         "SELECT release.id, release.data_date, release_product.slot, release_product.stored_price "
                         "FROM release_product JOIN release ON release.id = release_product.release_id "
                         "WHERE release_product.product_id = ? ORDER BY release.data_date, release.id, "
                         "release_product.slot");
    rows.Bind(1, product);
    while (rows.Step()) {
      const int slot = static_cast<int>(rows.Int(2));
      // stored_price holds a float's 32 bits as an integer; they are turned back into the float
      // before RestoredPrice adjusts it for its slot.
      const float stored = std::bit_cast<float>(static_cast<std::uint32_t>(rows.Int(3)));
      points.push_back({rows.Int(0), std::string(rows.Text(1)), slot, RestoredPrice(stored, slot)});
    }
  } catch (const SqliteError& error) {
    Fail(error);
  }
  return points;
}

}  // namespace qv
