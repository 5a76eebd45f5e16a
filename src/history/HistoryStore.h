// SPDX-License-Identifier: MIT
#pragma once
// The release history: every release of the data files recorded, in one
// SQLite file (docs/data-files.md). A release is recorded in one transaction
// and never changed after (only taken out whole, in one transaction), so a
// reader sees a release whole or not at all, however many statements it
// reads it with.
//
// Every failure is a HistoryError whose message names the file and says what
// is wrong. A file that cannot be read as a history is never written over:
// opening to record sets it aside under a new name first and says where.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ContentHash.h"
#include "core/data/DrugTable.h"
#include "core/release/ProductKey.h"

namespace qv {

class SqliteConnection;
class SqliteError;
class SqliteStatement;

class HistoryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where a release's data date came from: the files carry no date of their
// own, so it is the one given when it was recorded, else the newest
// modification time of its two files, else (when neither time could be read)
// the day it was recorded.
enum class DataDateFrom { Files, Given, Recorded };

// The word the history keeps for it, and back; none for a word it does not know.
const char* DataDateFromWord(DataDateFrom from);
std::optional<DataDateFrom> DataDateFromOfWord(std::string_view word);

// What a release is recorded with besides its products.
struct ReleaseFacts {
  std::string recorded;     // YYYY-MM-DD: the day it was recorded
  std::string dataDate;     // YYYY-MM-DD: the date of its data, which places it in the history
  std::string contentHash;  // ReleaseContentHash of its two files, made where they were read
  std::string source;       // the folder it came from
  DataDateFrom dataDateFrom = DataDateFrom::Files;
};

struct RecordedRelease {
  std::int64_t id = 0;
  ReleaseFacts facts;
  int products = 0;
};

// The steps of a recording at which a test can make it fail.
enum class RecordStep { Begun, ReleaseRow, FirstProduct, AllProducts, BeforeCommit };
using RecordStepCheck = std::function<void(RecordStep)>;

struct RecordOutcome {
  std::int64_t id = 0;
  bool alreadyRecorded = false;  // a release of the same content was there: nothing written
};

// What a release holds in one slot, records left out.
struct ReleaseSlot {
  int slot = 0;
  std::int64_t product = 0;
  std::int64_t record = 0;      // the product's fields other than its price
  std::optional<double> price;  // as shown; none when it is not a finite number
};

// A product's price in one recorded release.
struct PricePoint {
  std::int64_t release = 0;
  std::string dataDate;
  int slot = 0;
  float price = 0;  // restored, as the table holds it
};

class HistoryStore {
 public:
  // Opens an existing history to read, in a folder that cannot be written
  // too. Throws when it is missing, not a regular file, not a history or of
  // a version this program does not know.
  static HistoryStore OpenToRead(const std::filesystem::path& file);
  // Opens the history to record into, creating it (and its folder) when
  // missing. A file that is not a database, or that SQLite finds damaged
  // and whose pages do not check, is set aside first, and `notes` says
  // where to. Throws when the file cannot be written, is of a version this
  // program does not know, or another program holds it for too long.
  static HistoryStore OpenToRecord(const std::filesystem::path& file, std::vector<std::string>& notes);

  ~HistoryStore();
  HistoryStore(HistoryStore&&) noexcept;
  HistoryStore& operator=(HistoryStore&&) noexcept;

  const std::filesystem::path& File() const { return file_; }

  // Oldest first: by the date of their data, then in the order recorded.
  std::vector<RecordedRelease> Releases();
  // The release recorded with `contentHash`, or, among those an earlier
  // version recorded, with `older` (asked only when there are such).
  std::optional<std::int64_t> ReleaseWithContent(const std::string& contentHash, const OlderContentHash& older = {});
  // Records the products of `drugs` as one release, all or nothing; a
  // release of the same content is recorded once (one recorded by an
  // earlier version then takes `facts.contentHash`).
  RecordOutcome Record(const DrugTable& drugs, const ReleaseFacts& facts, const OlderContentHash& older = {},
                       const RecordStepCheck& check = {});
  // Takes release `id` out of the history, all or nothing, with the
  // products and records no other release holds; the changes between its
  // neighbours are then those between them. Throws when it is not recorded.
  void Remove(std::int64_t id);
  // A recorded release as the drug table it was, slot for slot.
  DrugTable LoadRelease(std::int64_t id);
  // Writes the release's records of `slots` (ascending) into `table`, which
  // has kFileSlots slots; false when one of them holds no product in it.
  bool FillSlots(std::int64_t id, const std::vector<int>& slots, DrugTable& table);
  // What the release holds in each slot, in slot order, without the records.
  std::vector<ReleaseSlot> SlotsOf(std::int64_t id);
  std::optional<std::int64_t> FindProduct(const ProductKey& key);
  // The products whose trimmed trade name is `utf8Name`, letter case of A-Z ignored.
  std::vector<std::int64_t> ProductsNamed(const std::string& utf8Name);
  // The product's price in every release that has it, in the order of
  // Releases(), and within a release in slot order.
  std::vector<PricePoint> PricesOf(std::int64_t product);

 private:
  HistoryStore(std::filesystem::path file, std::unique_ptr<SqliteConnection> db, std::int64_t version);
  [[noreturn]] void Fail(const SqliteError& error) const;
  void FillSlot(SqliteStatement& row, std::int64_t id, DrugTable& table);

  std::filesystem::path file_;
  std::unique_ptr<SqliteConnection> db_;  // null: the file holds no history yet
  bool keepsDateFrom_ = false;            // a reader of an older version reads every date as the files'
};

}  // namespace qv
