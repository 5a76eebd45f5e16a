// SPDX-License-Identifier: MIT
#pragma once
// Reads data/sample/drugs.csv: a header line naming the columns, then one
// product per row; fields may be quoted ("..." with "" for a quote) and then
// hold commas and line breaks. Texts stay UTF-8.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qv::bench {

using CsvRow = std::map<std::string, std::string>;  // column name -> field

// Every row of the file; throws std::runtime_error when it cannot be read.
std::vector<CsvRow> ReadCsv(const std::filesystem::path& path);

}  // namespace qv::bench
