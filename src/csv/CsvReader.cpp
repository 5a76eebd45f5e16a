// SPDX-License-Identifier: MIT
#include "CsvReader.h"

namespace qv::csv {
namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Where the reader stands before the next byte.
enum class Place { RowNotBegun, FieldNotBegun, Unquoted, Quoted, AfterQuoteInQuoted };

class RowReader {
 public:
  explicit RowReader(std::string_view bytes) : bytes_(bytes) {}

  CsvRows Read() {
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
      if (!Take(i)) return Failed();
    }
    if (place_ == Place::Quoted) return Failed();
    if (place_ != Place::RowNotBegun) EndRow();
    return std::move(result_);
  }

 private:
  // Reads the byte at `i`, or a run of plain bytes from it (moving `i` to the
  // run's last byte); false when the bytes are not well-formed there.
  bool Take(std::size_t& i) {
    const char c = bytes_[i];
    switch (place_) {
      case Place::RowNotBegun:
        if (IsLineEnd(c)) return true;  // an empty line, or the LF of CR LF
        [[fallthrough]];
      case Place::FieldNotBegun:
        if (c == '"') {
          place_ = Place::Quoted;
          return true;
        }
        place_ = Place::Unquoted;
        [[fallthrough]];
      case Place::Unquoted:
        if (c == '"') return false;
        if (c == ',' || IsLineEnd(c)) return EndField(c);
        return AppendRun(i, "\",\r\n");
      case Place::Quoted:
        if (c == '"') {
          place_ = Place::AfterQuoteInQuoted;
          return true;
        }
        return AppendRun(i, "\"");
      case Place::AfterQuoteInQuoted:
        if (c == '"') {
          field_ += '"';
          place_ = Place::Quoted;
          return true;
        }
        if (c == ',' || IsLineEnd(c)) return EndField(c);
        return false;
    }
    return false;
  }

  bool AppendRun(std::size_t& i, const char* stops) {
    std::size_t end = bytes_.find_first_of(stops, i);
    if (end == std::string_view::npos) end = bytes_.size();
    field_.append(bytes_.substr(i, end - i));
    i = end - 1;
    return true;
  }

  // `separator` is a comma or a line end.
  bool EndField(char separator) {
    fields_.push_back(std::move(field_));
    field_.clear();
    place_ = Place::FieldNotBegun;
    if (IsLineEnd(separator)) {
      result_.rows.push_back(std::move(fields_));
      fields_.clear();
      place_ = Place::RowNotBegun;
    }
    return true;
  }

  void EndRow() { EndField('\n'); }

  CsvRows Failed() {
    return {{}, CsvSyntaxError{static_cast<int>(result_.rows.size()) + 1, static_cast<int>(fields_.size()) + 1}};
  }

  std::string_view bytes_;
  Place place_ = Place::RowNotBegun;
  std::string field_;
  std::vector<std::string> fields_;
  CsvRows result_;
};

}  // namespace

CsvRows ReadCsvRows(std::string_view bytes) { return RowReader(bytes).Read(); }

}  // namespace qv::csv
