// SPDX-License-Identifier: MIT
#pragma once
// The reference an engineer would pick instead: the same drug table in an
// in-memory SQLite database, searched with LIKE and sorted by ORDER BY.
// Text columns hold the fields as the table holds them (full width, code
// page 1256 bytes), so both sides look at the same bytes.
//
// Columns: slot, trade, generic, company, second_company, pharm_class, info,
// form (texts), price_value (REAL, the price value), conc (the concentration
// in card form).

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "core/data/DrugTable.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qv::bench {

using SqlParam = std::variant<std::string, double>;

class SqliteReference {
 public:
  explicit SqliteReference(const DrugTable& table);
  ~SqliteReference();
  SqliteReference(const SqliteReference&) = delete;
  SqliteReference& operator=(const SqliteReference&) = delete;

  // Runs a query whose first column is an integer (a slot) and returns the
  // rows read; statements are prepared once and kept.
  std::vector<int> Slots(const std::string& sql, const std::vector<SqlParam>& params);

 private:
  sqlite3_stmt* Prepared(const std::string& sql);
  void Execute(const std::string& sql);

  sqlite3* db_ = nullptr;
  std::map<std::string, sqlite3_stmt*> statements_;
};

// The sorted listing of every slot that meets `where`, as the result list shows it.
std::string ListingSql(const std::string& where);

// LIKE patterns: contains and begins with.
std::string Containing(const std::string& text);
std::string BeginningWith(const std::string& text);

}  // namespace qv::bench
