// SPDX-License-Identifier: MIT
#pragma once
// CSV files (RFC 4180): reading a whole file into its header and data rows,
// and writing rows with every field quoted and CR LF after each row. Fields
// are UTF-8 and are kept exactly, blanks included.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qv::csv {

struct CsvRow {
  int number = 0;  // the header is row 1; empty lines are not counted
  std::vector<std::string> fields;
};

struct CsvTable {
  std::vector<std::string> header;
  std::vector<CsvRow> rows;  // the data rows, header left out
};

// The table of a file, or why there is none: the message names the file
// (as PathText spells it) and says what is wrong.
struct CsvRead {
  CsvTable table;
  std::optional<std::string> error;
};

// Fails when the file cannot be read, is empty or is not well-formed CSV.
CsvRead ReadCsvFile(const std::filesystem::path& path);

class CsvWriter {
 public:
  void AddRow(const std::vector<std::string>& fields);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace qv::csv
