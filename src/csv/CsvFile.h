// SPDX-License-Identifier: MIT
#pragma once
// CSV files (RFC 4180) through libcsv: reading a whole file into its header
// and data rows, and writing rows with every field quoted and CR LF after
// each row. Fields are UTF-8 and are kept exactly, blanks included.

#include <string>
#include <vector>

#include <QString>

namespace qv::cli {

struct CsvRow {
  int number = 0;  // the header is row 1; empty lines are not counted
  std::vector<std::string> fields;
};

struct CsvTable {
  std::vector<std::string> header;
  std::vector<CsvRow> rows;  // the data rows, header left out
};

// Throws CliError naming the file when it cannot be read, is empty or is not
// well-formed CSV.
CsvTable ReadCsvFile(const QString& path);

class CsvWriter {
 public:
  void AddRow(const std::vector<std::string>& fields);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace qv::cli
