// SPDX-License-Identifier: MIT
// Opening the release history: the checks that keep a bad file from being
// read as a history or written over.

#include <chrono>
#include <ctime>
#ifndef _WIN32
#include <unistd.h>
#endif
#include <system_error>
#include <utility>

#include "HistorySchema.h"
#include "HistoryStore.h"
#include "Sqlite.h"
#include "core/os/PathText.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// How long to wait for another program's write before giving up.
constexpr int kBusyMilliseconds = 5000;

// The most pages a connection keeps in memory: a whole release's records and
// rows (about 15 MB), so that recording one never spills half-written pages
// to the log and reading two never reads their shared records twice.
// SQLite takes the memory as it needs it.
constexpr const char* kCacheSize = "PRAGMA cache_size = -65536";

std::string Named(const fs::path& file, const std::string& what) { return PathText(file) + ": " + what; }

// Refuses what is there but is no regular file (a folder, a pipe, a device),
// which SQLite must never open. False when nothing is there.
bool CheckRegularFile(const fs::path& file) {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (status.type() == fs::file_type::not_found) return false;
  if (ec) throw HistoryError(Named(file, "cannot be read (" + ec.message() + ")"));
  if (status.type() != fs::file_type::regular) throw HistoryError(Named(file, "is not a regular file"));
  return true;
}

// Refuses a version this program does not know, before anything else is
// done with the file.
void CheckVersion(const fs::path& file, std::int64_t version) {
  if (version > kHistorySchemaVersion) {
    throw HistoryError(Named(file, "was written by a newer version of Qorvanta (history version " +
                                       std::to_string(version) + "; this one reads up to " +
                                       std::to_string(kHistorySchemaVersion) + "); it is left as it is"));
  }
  if (version < 0) {
    throw HistoryError(
        Named(file, "history version " + std::to_string(version) + " is not one this program knows; left as it is"));
  }
}

// True when the folder of `file` cannot be written: SQLite then cannot make
// the shared memory a write-ahead log is read with.
bool InFolderNotWritable(const fs::path& file) {
  std::error_code ec;
  const fs::path folder = fs::absolute(file, ec).parent_path();
  if (ec) return false;
#ifdef _WIN32
  return false;
#else
  return ::access(folder.c_str(), W_OK) != 0;
#endif
}

// A name beside `file` that nothing has yet: history.sqlite.unreadable-20261213-101500[-n].
fs::path AsideName(const fs::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
#ifdef _WIN32
  gmtime_s(&parts, &now);
#else
  gmtime_r(&now, &parts);
#endif
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
  fs::path base = file;
  base += std::string(".unreadable-") + stamp;
  fs::path aside = base;
  std::error_code ec;
  for (int n = 2; fs::symlink_status(aside, ec).type() != fs::file_type::not_found; ++n) {
    aside = base;
    aside += "-" + std::to_string(n);
  }
  return aside;
}

// Moves the file, with its write-ahead log and shared memory, out of the way.
fs::path SetAside(const fs::path& file) {
  fs::path aside = AsideName(file);
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) throw HistoryError(Named(file, "cannot be read and cannot be set aside (" + ec.message() + ")"));
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path companion = file, asideCompanion = aside;
    companion += suffix;
    asideCompanion += suffix;
    if (fs::symlink_status(companion, ec).type() == fs::file_type::regular) fs::rename(companion, asideCompanion, ec);
  }
  return aside;
}

// Whether SQLite's word that the file is damaged holds: its pages are
// checked only then, as checking reads the whole file.
bool PagesDoNotCheck(SqliteConnection& db) {
  try {
    return db.QueryText("PRAGMA quick_check") != "ok";
  } catch (const SqliteError&) {
    return true;  // the check itself found the file unreadable
  }
}

// A file SQLite says is damaged, checked on a connection of its own.
bool Damaged(const fs::path& file) {
  try {
    SqliteConnection db(file, SqliteConnection::Mode::ReadOnly, kBusyMilliseconds);
    return PagesDoNotCheck(db);
  } catch (const SqliteError&) {
    return true;  // it cannot even be opened to be checked
  }
}

// Opens the file to read; in a folder that cannot be written, as a file that
// nothing changes while it is read.
std::unique_ptr<SqliteConnection> OpenReadOnly(const fs::path& file) {
  try {
    return std::make_unique<SqliteConnection>(file, SqliteConnection::Mode::ReadOnly, kBusyMilliseconds);
  } catch (const SqliteError& error) {
    if (!error.CannotOpen() || !InFolderNotWritable(file)) throw;
  }
  auto db = std::make_unique<SqliteConnection>(file, SqliteConnection::Mode::Immutable, kBusyMilliseconds);
  return db;
}

}  // namespace

HistoryStore HistoryStore::OpenToRead(const fs::path& file) {
  if (!CheckRegularFile(file)) throw HistoryError(Named(file, "no release is recorded yet (the file does not exist)"));
  try {
    auto db = OpenReadOnly(file);
    const std::int64_t version = HistorySchemaVersion(*db);
    CheckVersion(file, version);
    db->Execute(kCacheSize);
    if (version == 0) db.reset();  // nothing recorded in it yet
    return HistoryStore(file, std::move(db), version);
  } catch (const SqliteError& error) {
    if (error.Unreadable())
      throw HistoryError(Named(file, std::string("is not a release history or is damaged (") + error.what() + ")"));
    if (error.Busy()) throw HistoryError(Named(file, std::string("another program holds it (") + error.what() + ")"));
    throw HistoryError(Named(file, std::string("cannot be read (") + error.what() + ")"));
  }
}

HistoryStore HistoryStore::OpenToRecord(const fs::path& file, std::vector<std::string>& notes) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  CheckRegularFile(file);
  for (int attempt = 0;; ++attempt) {
    try {
      auto db = std::make_unique<SqliteConnection>(file, SqliteConnection::Mode::ReadWriteCreate, kBusyMilliseconds);
      const std::int64_t version = HistorySchemaVersion(*db);
      CheckVersion(file, version);
      if (db->IsReadOnly()) throw HistoryError(Named(file, "cannot be written (it is read-only)"));
      db->Execute(kCacheSize);
      db->Execute("PRAGMA foreign_keys = ON");
      const std::string journal = db->QueryText("PRAGMA journal_mode = WAL");
      if (journal != "wal") {
        notes.push_back(Named(file, "keeps its changes in a " + journal +
                                        " journal: the file system gives no write-ahead log, so a reader waits "
                                        "while a release is recorded"));
      }
      if (version < kHistorySchemaVersion) {
        db->Execute("BEGIN IMMEDIATE");
        // Another program may have brought it up to date while this one waited.
        const std::int64_t now = HistorySchemaVersion(*db);
        CheckVersion(file, now);
        if (now < kHistorySchemaVersion) MigrateHistorySchema(*db, now);
        db->Execute("COMMIT");
      }
      return HistoryStore(file, std::move(db), kHistorySchemaVersion);
    } catch (const SqliteError& error) {
      const bool unreadable = error.NotADatabase() || (error.Corrupt() && Damaged(file));
      if (unreadable && attempt == 0) {
        const fs::path aside = SetAside(file);
        notes.push_back(Named(file, "could not be read as a release history (" + std::string(error.what()) +
                                        "); it was set aside as " + PathText(aside) + " and a new history begun"));
        continue;
      }
      if (error.Busy()) throw HistoryError(Named(file, std::string("another program holds it (") + error.what() + ")"));
      throw HistoryError(Named(file, std::string("cannot be written (") + error.what() + ")"));
    }
  }
}

}  // namespace qv
