// SPDX-License-Identifier: MIT
#include "ReleaseHistories.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "FullDatabase.h"
#include "core/data/ClassTable.h"
#include "core/data/DataFiles.h"
#include "core/release/Release.h"
#include "history/HistoryStore.h"
#include "history/ReleaseRecording.h"

namespace qv::bench {
namespace {

namespace fs = std::filesystem;

// Year 2025 plus month/12, month field month%12+1, day always 01; month 13 gives year offset 1 and
// month field 02.
std::string MonthDate(int month) {
  char date[16];
  std::snprintf(date, sizeof date, "%04d-%02d-01", 2025 + month / 12, month % 12 + 1);
  return date;
}

// The full table with every price raised by `percent`: one month's release.
DrugTable RaisedBy(const DrugTable& base, int percent) {
  // Copies every record from slot 1 through kVersionSlot byte for byte, then rewrites the price of
  // each slot before the version slot; percent 3 turns a price of 10 into 10 × 1.03 before
  // StoredPrice. The version record keeps its copied bytes.
  DrugTable table(kFileSlots);
  for (int slot = 1; slot <= kVersionSlot; ++slot) {
    char* record = table.MutableRecord(slot);
    std::copy_n(base.Record(slot).data(), kRecordSize, record);
    if (slot < kVersionSlot) {
      WriteNumberField(record, Field::Price, StoredPrice(base.Price(slot) * (1 + percent / 100.0f), slot));
    }
  }
  table.Restore();
  return table;
}

// Any notes from opening the store are dropped.
HistoryStore OpenToRecord(const fs::path& file) {
  std::vector<std::string> notes;
  return HistoryStore::OpenToRecord(file, notes);
}

// A folder of our own in the temporary folder, removed when the run ends.
struct ScratchFolder {
  // The process id in the name keeps parallel runs apart; a folder left with the same name is
  // removed before it is created again.
  explicit ScratchFolder(const std::string& name)
      : path(fs::temp_directory_path() / ("qorvanta-bench-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  // Not copyable, so only one object ever removes the folder.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  fs::path path;
};

// The release in `folder` recorded as the release of `month`, as `history add` records it.
void RecordFolder(HistoryStore& store, const fs::path& folder, int month) {
  // A release that cannot be read throws; the data date is set to the month's date after FactsOf.
  Release release;
  if (auto error = ReadRelease(folder, release)) throw std::runtime_error(error->Message());
  ReleaseFacts facts = FactsOf(release, folder, MonthDate(month));
  facts.dataDate = MonthDate(month);
  store.Record(release.drugs, facts);
}

}  // namespace

// Built on the first call only: month m records the full table with every price raised m percent,
// so 24 releases span 0 to 23 percent.
const fs::path& MonthlyHistory() {
  struct History {
    // Declared before file, so the folder exists when the file's path is formed from it.
    ScratchFolder folder{"monthly"};
    fs::path file = folder.path / "history.sqlite";
    History() {
      HistoryStore store = OpenToRecord(file);
      for (int month = 0; month < kMonthlyReleases; ++month) {
        const std::string date = MonthDate(month);
        store.Record(RaisedBy(FullTable(), month), {date, date, "month-" + std::to_string(month), "bench"});
      }
    }
  };
  static const History history;
  return history.file;
}

// Writes the next release into the data folder, then records the full database as month 0 and that
// folder as month 1.
const RecordedPair& FullAndNextRecorded() {
  struct Pair {
    ScratchFolder folder{"pair"};
    RecordedPair files{folder.path / "history.sqlite", folder.path / "next"};
    Pair() {
      if (auto error = SaveDataFiles(files.dataFolder, NextFullRelease(), ClassTable())) {
        throw std::runtime_error(error->Message());
      }
      HistoryStore store = OpenToRecord(files.historyFile);
      RecordFolder(store, FullDatabaseFolder(), 0);
      RecordFolder(store, files.dataFolder, 1);
    }
  };
  static const Pair pair;
  return pair.files;
}

}  // namespace qv::bench
