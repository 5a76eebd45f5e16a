// SPDX-License-Identifier: MIT
#pragma once
// Splitting CSV bytes into rows of fields, strictly: fields are separated by
// commas and rows end at CR, LF or CR LF; empty lines are skipped; a quoted
// field may hold commas, line breaks and quotes doubled. A quote inside an
// unquoted field, anything but a comma or a line end after a closing quote,
// and a quote never closed are errors. Fields are kept byte for byte, blanks
// included.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::csv {

// Where the bytes stop being well-formed: the row, counting the rows read
// before it from 1 (empty lines are not rows), and the field in it from 1.
struct CsvSyntaxError {
  int row = 0;
  int column = 0;
  bool operator==(const CsvSyntaxError&) const = default;
};

struct CsvRows {
  std::vector<std::vector<std::string>> rows;
  std::optional<CsvSyntaxError> error;  // set: `rows` is empty
};

CsvRows ReadCsvRows(std::string_view bytes);

}  // namespace qv::csv
