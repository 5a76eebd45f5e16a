// SPDX-License-Identifier: MIT
#include "CsvFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "CsvReader.h"
#include "core/os/NativeFile.h"
#include "core/os/PathText.h"

namespace qv::csv {
namespace {

// The bytes of the file, or the message that says why they cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& bytes) {
  const std::string name = PathText(path);
  std::error_code ec;
  // The error_code form of status does not throw, so a missing or unreachable path becomes a
  // status that exists() reports as false.
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return name + ": no such file";
  if (std::filesystem::is_directory(status)) return name + ": is a folder, not a file";
  const FileHandle file = OpenFile(path, "rb");
  if (!file) return name + ": cannot be opened: " + std::strerror(errno);
  // The file is read in 64 KiB chunks until fread returns 0, which happens both at end of file and
  // on a read error; ferror below tells the two apart.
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
  // A byte order mark that a spreadsheet put before the header, quoted or not.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  CsvRows read = ReadCsvRows(bytes);
  if (read.error) {
    // The reader counts rows from 1 and skips empty lines, so this is a row number, not a line
    // number in the file.
    result.error = name + ": row " + std::to_string(read.error->row) + " is not well-formed CSV (a quote inside " +
                   "an unquoted field, text after a closing quote, or a quote never closed); a field that holds a " +
                   "quote, comma or line break must be quoted, with its quotes doubled";
    return result;
  }
  if (read.rows.empty()) {
    result.error = name + ": is empty; its first row must name the columns";
    return result;
  }
  result.table.header = std::move(read.rows.front());
  result.table.rows.reserve(read.rows.size() - 1);
  for (std::size_t i = 1; i < read.rows.size(); ++i) {
    // The header is row 1, so the data row at index i is row i + 1; for example, rows[1] is
    // numbered 2.
    result.table.rows.push_back({static_cast<int>(i) + 1, std::move(read.rows[i])});
  }
  return result;
}

// Every field is quoted and each quote inside it is doubled, so a"b becomes "a""b". Commas and
// line breaks stay inside the quotes, and an empty field is written as "".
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
