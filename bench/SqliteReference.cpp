// SPDX-License-Identifier: MIT
#include "SqliteReference.h"

#include <sqlite3.h>

#include <stdexcept>

#include "core/text/Text.h"

namespace qv::bench {
namespace {

// Pairs a SQL column name with the table field that fills it; the constructor walks kTextColumns
// for both the CREATE and the INSERT text.
struct TextColumn {
  const char* name;
  Field field;
};
// The order here is the column order after slot, and each entry adds both a TEXT column and one
// bound parameter at the same position.
constexpr TextColumn kTextColumns[] = {
    {"trade", Field::TradeName},          {"generic", Field::GenericName}, {"company", Field::Company},
    {"second_company", Field::SecondCompany}, {"pharm_class", Field::PharmClass}, {"info", Field::InfoText},
    {"form", Field::DosageForm}};

}  // namespace

SqliteReference::SqliteReference(const DrugTable& table) {
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK) throw std::runtime_error("sqlite3_open failed");
  // The two statements grow in step, so placeholders match columns: 1 slot, 7 texts, then
  // price_value and conc give 10 of each.
  std::string create = "CREATE TABLE drugs(slot INTEGER PRIMARY KEY";
  std::string insert = "INSERT INTO drugs VALUES(?";
  for (const auto& column : kTextColumns) {
    create += std::string(", ") + column.name + " TEXT";
    insert += ", ?";
  }
  Execute(create + ", price_value REAL, conc TEXT)");
  insert += ", ?, ?)";
  // One transaction around every insert, so SQLite does not commit each row on its own.
  Execute("BEGIN");
  sqlite3_stmt* statement = Prepared(insert);
  for (int slot = 1; slot <= table.SlotCount(); ++slot) {
    // Parameter positions count from 1, as SQLite numbers them; the binds must follow the CREATE
    // column order.
    int at = 1;
    sqlite3_bind_int(statement, at++, slot);
    for (const auto& column : kTextColumns) {
      const auto text = table.Text(slot, column.field);
      // SQLITE_STATIC has SQLite read the table's bytes in place, so they must stay unchanged
      // until the step below.
      sqlite3_bind_text(statement, at++, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    sqlite3_bind_double(statement, at++, table.PriceValue(slot));
    // conc dies at the end of each pass, so SQLITE_TRANSIENT makes SQLite copy it.
    const std::string conc = FormatSingle(table.Concentration(slot));
    sqlite3_bind_text(statement, at++, conc.data(), static_cast<int>(conc.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(statement) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    // Resetting readies the statement for the next row; the next pass rebinds every parameter.
    sqlite3_reset(statement);
  }
  Execute("COMMIT");
}

SqliteReference::~SqliteReference() {
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

// For statements without result rows; the SQLite message, or a generic one when there is none, is
// freed and thrown with the SQL appended.
void SqliteReference::Execute(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "sqlite3_exec failed";
    sqlite3_free(error);
    throw std::runtime_error(message + ": " + sql);
  }
}

// statements_[sql] adds a null entry on first use, and only a null entry is prepared, so each
// distinct SQL text is compiled once and then reused.
sqlite3_stmt* SqliteReference::Prepared(const std::string& sql) {
  auto& statement = statements_[sql];
  if (!statement && sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + ": " + sql);
  }
  return statement;
}

std::vector<int> SqliteReference::Slots(const std::string& sql, const std::vector<SqlParam>& params) {
  sqlite3_stmt* statement = Prepared(sql);
  // A reset first, so a statement left from an earlier call starts from its first row.
  sqlite3_reset(statement);
  for (std::size_t i = 0; i < params.size(); ++i) {
    const int at = static_cast<int>(i) + 1;
    if (const auto* text = std::get_if<std::string>(&params[i])) {
      sqlite3_bind_text(statement, at, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    } else {
      sqlite3_bind_double(statement, at, std::get<double>(params[i]));
    }
  }
  std::vector<int> slots;
  int step;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) slots.push_back(sqlite3_column_int(statement, 0));
  if (step != SQLITE_DONE) throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + ": " + sql);
  return slots;
}

// Sorts by trade name without outer spaces, case folded, with slot breaking ties so equal names
// keep a fixed order.
std::string ListingSql(const std::string& where) {
  return "SELECT slot FROM drugs WHERE " + where + " ORDER BY trim(trade) COLLATE NOCASE, slot";
}

// Containing("an") gives "%an%"; BeginningWith("an") gives "an%".
std::string Containing(const std::string& text) { return "%" + text + "%"; }
std::string BeginningWith(const std::string& text) { return text + "%"; }

}  // namespace qv::bench
