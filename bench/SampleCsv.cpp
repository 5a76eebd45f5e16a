// SPDX-License-Identifier: MIT
#include "SampleCsv.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qv::bench {
namespace {

// Splits the whole text into records of fields, honouring quotes.
std::vector<std::vector<std::string>> SplitRecords(const std::string& text) {
  // Starts with one empty record, so text without any line break still yields a record.
  std::vector<std::vector<std::string>> records(1);
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Inside quotes a doubled quote is one quote and a lone quote ends the quoting; commas and
      // line breaks stay in the field, so "a,""b" gives a,"b.
      if (c != '"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      records.back().push_back(std::move(field));
      field.clear();
    } else if (c == '\n') {
      records.back().push_back(std::move(field));
      field.clear();
      records.emplace_back();
    } else if (c != '\r') {
      field += c;
    }
  }
  // A trailing line break leaves an empty last record, which is removed: "a,b\n" gives one record
  // of a and b.
  if (!field.empty() || !records.back().empty()) records.back().push_back(std::move(field));
  if (records.back().empty()) records.pop_back();
  return records;
}

}  // namespace

std::vector<CsvRow> ReadCsv(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  const auto records = SplitRecords(text.str());
  if (records.empty()) throw std::runtime_error(path.string() + " is empty");
  const auto& header = records.front();
  std::vector<CsvRow> rows;
  for (std::size_t r = 1; r < records.size(); ++r) {
    CsvRow row;
    // Fields match header names by position; extra fields are dropped and columns a short row
    // lacks are left out of its map.
    for (std::size_t c = 0; c < header.size() && c < records[r].size(); ++c) row[header[c]] = records[r][c];
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace qv::bench
