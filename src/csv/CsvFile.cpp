// SPDX-License-Identifier: MIT
#include "CsvFile.h"

#include <csv.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/os/NativeFile.h"
#include "core/os/PathText.h"

namespace qv::csv {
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

// The bytes of the file, or the message that says why they cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& bytes) {
  const std::string name = PathText(path);
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return name + ": no such file";
  if (std::filesystem::is_directory(status)) return name + ": is a folder, not a file";
  const FileHandle file = OpenFile(path, "rb");
  if (!file) return name + ": cannot be opened: " + std::strerror(errno);
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
  if (std::ferror(file.get())) return name + ": cannot be read: " + std::strerror(errno);
  return std::nullopt;
}

}  // namespace

CsvRead ReadCsvFile(const std::filesystem::path& path) {
  CsvRead result;
  std::string bytes;
  if (auto error = ReadWholeFile(path, bytes)) {
    result.error = std::move(error);
    return result;
  }
  const std::string name = PathText(path);
  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
    result.error = name + ": out of memory";
    return result;
  }
  csv_set_space_func(&parser, NoSpaceIsPadding);
  // libcsv grows its field buffer by this much at a time; its default of 128
  // bytes makes a field of megabytes cost thousands of copies of itself.
  csv_set_blk_size(&parser, std::size_t{1} << 20);
  // A byte order mark that a spreadsheet put before the header, quoted or not.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  ParseState state;
  const bool parsed = csv_parse(&parser, bytes.data(), bytes.size(), OnField, OnRowEnd, &state) == bytes.size() &&
                      csv_fini(&parser, OnField, OnRowEnd, &state) == 0;
  csv_free(&parser);
  if (!parsed) {
    result.error = name + ": row " + std::to_string(state.rowNumber + 1) + " is not well-formed CSV (a quote inside " +
                   "an unquoted field, text after a closing quote, or a quote never closed); a field that holds a " +
                   "quote, comma or line break must be quoted, with its quotes doubled";
    return result;
  }
  if (state.table.header.empty()) {
    result.error = name + ": is empty; its first row must name the columns";
    return result;
  }
  result.table = std::move(state.table);
  return result;
}

void CsvWriter::AddRow(const std::vector<std::string>& fields) {
  bool firstField = true;
  for (const auto& field : fields) {
    if (!firstField) bytes_ += ',';
    firstField = false;
    bytes_ += '"';
    for (char c : field) {
      if (c == '"') bytes_ += '"';
      bytes_ += c;
    }
    bytes_ += '"';
  }
  bytes_ += "\r\n";
}

}  // namespace qv::csv
