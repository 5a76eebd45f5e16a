// SPDX-License-Identifier: MIT
#include "CsvFile.h"

#include <csv.h>

#include <QFile>
#include <QFileInfo>

#include "cli/CliError.h"

namespace qv::cli {
namespace {

// Blanks belong to the fields: libcsv would otherwise strip them from
// unquoted fields.
int NoSpaceIsPadding(unsigned char) { return 0; }

struct ParseState {
  CsvTable table;
  std::vector<std::string> fields;
  int rowNumber = 0;
};

void OnField(void* bytes, std::size_t size, void* data) {
  auto* state = static_cast<ParseState*>(data);
  state->fields.emplace_back(static_cast<const char*>(bytes), size);
}

void OnRowEnd(int, void* data) {
  auto* state = static_cast<ParseState*>(data);
  ++state->rowNumber;
  if (state->rowNumber == 1) {
    state->table.header = std::move(state->fields);
  } else {
    state->table.rows.push_back({state->rowNumber, std::move(state->fields)});
  }
  state->fields.clear();
}

QByteArray ReadWholeFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) throw CliError{QStringLiteral("%1: no such file").arg(path)};
  if (info.isDir()) throw CliError{QStringLiteral("%1: is a folder, not a file").arg(path)};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw CliError{QStringLiteral("%1: cannot be opened: %2").arg(path, file.errorString())};
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    throw CliError{QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString())};
  }
  return bytes;
}

}  // namespace

CsvTable ReadCsvFile(const QString& path) {
  const QByteArray bytes = ReadWholeFile(path);

  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) throw CliError{QStringLiteral("%1: out of memory").arg(path)};
  csv_set_space_func(&parser, NoSpaceIsPadding);
  ParseState state;
  const auto size = static_cast<std::size_t>(bytes.size());
  const bool parsed = csv_parse(&parser, bytes.constData(), size, OnField, OnRowEnd, &state) == size &&
                      csv_fini(&parser, OnField, OnRowEnd, &state) == 0;
  const int error = csv_error(&parser);
  csv_free(&parser);
  if (!parsed) {
    throw CliError{QStringLiteral("%1: row %2 is not well-formed CSV (%3); a field that holds a quote, comma or line "
                                  "break must be quoted, with its quotes doubled")
                       .arg(path)
                       .arg(state.rowNumber + 1)
                       .arg(QString::fromUtf8(csv_strerror(error)))};
  }
  if (state.table.header.empty()) {
    throw CliError{QStringLiteral("%1: is empty; its first row must name the columns").arg(path)};
  }
  // A byte order mark that a spreadsheet put before the first column name.
  std::string& first = state.table.header.front();
  if (first.starts_with("\xEF\xBB\xBF")) first.erase(0, 3);
  return std::move(state.table);
}

void CsvWriter::AddRow(const std::vector<std::string>& fields) {
  bool firstField = true;
  for (const auto& field : fields) {
    if (!firstField) bytes_ += ',';
    firstField = false;
    std::string quoted(field.size() * 2 + 2, '\0');
    quoted.resize(csv_write(quoted.data(), quoted.size(), field.data(), field.size()));
    bytes_ += quoted;
  }
  bytes_ += "\r\n";
}

}  // namespace qv::cli
