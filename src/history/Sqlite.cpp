// SPDX-License-Identifier: MIT
#include "Sqlite.h"
#include "core/os/PathText.h"

#include <sqlite3.h>

#include <cstdio>
#include <system_error>

namespace qv {
namespace {

// file:<path, its reserved characters escaped>?immutable=1
std::string ImmutableUri(const std::filesystem::path& file) {
  // When the path cannot be made absolute, the path as given is used instead, so a failure here
  // never stops the open.
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  std::string uri = "file:";
  // Escaping '%', '?', '#' and control bytes as %XX keeps SQLite's URI parser from reading them as
  // a query, a fragment or an escape. For example, a folder "a?b" becomes "a%3Fb" and "100%"
  // becomes "100%25"; the four-byte buffer fits the three characters and the terminating NUL.
  for (const unsigned char c : PathText(ec ? file : absolute)) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    } else {
      uri += static_cast<char>(c);
    }
  }
  // With immutable=1, SQLite treats the file as one that cannot change: it takes no locks and
  // makes no companion files.
  return uri + "?immutable=1";
}

}  // namespace

// Using SQLITE_CORRUPT makes a damage found by our own checks answer Unreadable() and Corrupt()
// just as SQLite's own would.
SqliteError SqliteError::Damaged(const std::string& message) { return SqliteError(SQLITE_CORRUPT, message); }

bool SqliteError::Unreadable() const { return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT; }

// SQLITE_LOCKED counts as busy too, so both kinds of lock conflict are reported the same way.
bool SqliteError::Busy() const { return code_ == SQLITE_BUSY || code_ == SQLITE_LOCKED; }

bool SqliteError::NotADatabase() const { return code_ == SQLITE_NOTADB; }

bool SqliteError::Corrupt() const { return code_ == SQLITE_CORRUPT; }

bool SqliteError::CannotOpen() const { return code_ == SQLITE_CANTOPEN; }

// The SQL length is passed, so the view need not end in a NUL. A failed prepare throws from the
// constructor, so the destructor never runs for it.
SqliteStatement::SqliteStatement(SqliteConnection& connection, std::string_view sql) : connection_(connection) {
  connection_.Check(
      sqlite3_prepare_v2(connection_.Handle(), sql.data(), static_cast<int>(sql.size()), &statement_, nullptr));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
  connection_.Check(sqlite3_bind_int64(statement_, index, value));
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
  connection_.Check(sqlite3_bind_double(statement_, index, value));
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's view may end as soon as Bind
  // returns.
  connection_.Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
  return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, std::string_view bytes) {
  // A zero-length blob, not NULL, for an empty value.
  if (bytes.empty()) {
    connection_.Check(sqlite3_bind_zeroblob(statement_, index, 0));
  } else {
    // These bytes are copied too, as in the text binding.
    connection_.Check(sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
  }
  return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
  connection_.Check(sqlite3_bind_null(statement_, index));
  return *this;
}

bool SqliteStatement::Step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  // Resetting before throwing leaves the statement able to run again after the error.
  sqlite3_reset(statement_);
  connection_.Check(code);
  return false;
}

// Clearing the bindings makes any parameter not bound again run as NULL.
void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

double SqliteStatement::Real(int column) const { return sqlite3_column_double(statement_, column); }

bool SqliteStatement::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

// Reading through sqlite3_column_blob does no text conversion and keeps embedded NUL bytes. A NULL
// column gives a null pointer and so an empty view.
std::string_view SqliteStatement::Text(int column) const {
  const void* bytes = sqlite3_column_blob(statement_, column);
  const int size = sqlite3_column_bytes(statement_, column);
  return bytes ? std::string_view(static_cast<const char*>(bytes), static_cast<std::size_t>(size)) : std::string_view();
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Mode mode, int busyMilliseconds) {
  // Only ReadWriteCreate may create the file. Only Immutable turns on URI names, so a plain path
  // containing '?' is never parsed as a URI. With NOMUTEX, a connection must not be used from two
  // threads at once.
  const int flags =
      (mode == Mode::ReadWriteCreate ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY) |
      SQLITE_OPEN_NOMUTEX | (mode == Mode::Immutable ? SQLITE_OPEN_URI : 0);
  const std::string name = mode == Mode::Immutable ? ImmutableUri(file) : PathText(file);
  const int code = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) {
    // SQLite may allocate a handle even when the open fails. The message is taken from it before
    // it is closed.
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    sqlite3_close(db_);
    db_ = nullptr;
    // Masking with 0xFF keeps the primary result code. For example, the extended code 526
    // (SQLITE_CANTOPEN_ISDIR) becomes 14, SQLITE_CANTOPEN, which CannotOpen() recognises.
    throw SqliteError(code & 0xFF, message);
  }
  sqlite3_extended_result_codes(db_, 0);
  // Each statement on a locked file waits this long before failing with SQLITE_BUSY.
  sqlite3_busy_timeout(db_, busyMilliseconds);
}

SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

void SqliteConnection::Execute(std::string_view sql) {
  // sqlite3_exec needs a NUL-terminated string, and it runs every statement in the text, one after
  // another.
  const std::string text(sql);
  char* error = nullptr;
  const int code = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error);
  if (code != SQLITE_OK) {
    // The error text is allocated by SQLite and must be released with sqlite3_free once it has
    // been copied.
    const std::string message = error ? error : sqlite3_errstr(code);
    sqlite3_free(error);
    throw SqliteError(code & 0xFF, message);
  }
}

std::int64_t SqliteConnection::QueryInt(std::string_view sql) {
  SqliteStatement statement(*this, sql);
  // A query that returns no row gives 0, and a NULL value also reads as 0.
  return statement.Step() ? statement.Int(0) : 0;
}

std::string SqliteConnection::QueryText(std::string_view sql) {
  SqliteStatement statement(*this, sql);
  // A query that returns no row gives an empty string, indistinguishable from an empty value.
  return statement.Step() ? std::string(statement.Text(0)) : std::string();
}

std::int64_t SqliteConnection::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

// sqlite3_db_readonly returns -1 for an unknown schema name, which this comparison counts as not
// read-only.
bool SqliteConnection::IsReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

// Autocommit is off only while a transaction begun by BEGIN is open.
bool SqliteConnection::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

void SqliteConnection::Check(int code) const {
  // SQLITE_ROW and SQLITE_DONE count as success, so Step's normal results pass through.
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
  throw SqliteError(code & 0xFF, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
}

}  // namespace qv
