// SPDX-License-Identifier: MIT
#pragma once
// A thin hold on the SQLite C library: a connection and its prepared
// statements, each freed with its owner, and every failure thrown as a
// SqliteError that carries SQLite's code and message.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace qv {

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  // A file found damaged by a check of its own.
  static SqliteError Damaged(const std::string& message);
  int Code() const { return code_; }  // the primary result code (SQLITE_BUSY, SQLITE_NOTADB, ...)
  // The file is not a database or is damaged: it cannot be read as a history.
  bool Unreadable() const;
  // Another program holds the file.
  bool Busy() const;
  // The file is no SQLite database at all.
  bool NotADatabase() const;
  // SQLite says the file is damaged (not merely no database at all).
  bool Corrupt() const;
  // SQLite cannot open the file (or its companions) at all.
  bool CannotOpen() const;

 private:
  int code_;
};

class SqliteConnection;

// A prepared statement; Step() runs it a row at a time, Reset() makes it
// ready to run again with new bindings.
class SqliteStatement {
 public:
  SqliteStatement(SqliteConnection& connection, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters count from 1.
  SqliteStatement& Bind(int index, std::int64_t value);
  SqliteStatement& Bind(int index, double value);
  SqliteStatement& Bind(int index, std::string_view text);  // as TEXT
  SqliteStatement& BindBlob(int index, std::string_view bytes);
  SqliteStatement& BindNull(int index);
  // True while a row is there to read; false when done.
  bool Step();
  void Reset();

  // Columns count from 0.
  std::int64_t Int(int column) const;
  double Real(int column) const;
  bool IsNull(int column) const;
  std::string_view Text(int column) const;  // TEXT and BLOB alike; valid until the next Step or Reset

 private:
  SqliteConnection& connection_;
  sqlite3_stmt* statement_ = nullptr;
};

class SqliteConnection {
 public:
  // Immutable: read-only, for a file that nothing can change while it is
  // read (in a folder that cannot be written, where SQLite cannot make the
  // shared memory of a write-ahead log).
  enum class Mode { ReadOnly, Immutable, ReadWriteCreate };
  // Opens the file; waits up to `busyMilliseconds` for another program's lock.
  SqliteConnection(const std::filesystem::path& file, Mode mode, int busyMilliseconds);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Runs statements that return no rows.
  void Execute(std::string_view sql);
  // The first column of the first row of a query that returns one value.
  std::int64_t QueryInt(std::string_view sql);
  std::string QueryText(std::string_view sql);
  std::int64_t LastInsertId() const;
  bool IsReadOnly() const;
  // A transaction begun by BEGIN is open.
  bool InTransaction() const;

  // Throws SqliteError for a result code that is not a success.
  void Check(int code) const;
  sqlite3* Handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace qv
