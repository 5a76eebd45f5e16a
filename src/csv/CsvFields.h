// SPDX-License-Identifier: MIT
#pragma once
// Converting the fields of a CSV row to the values of a data file and back.
// A parse function returns the reason when the text cannot be stored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::csv {

// A text field: UTF-8 in, code page 1256 bytes out, at most `width` bytes.
// NUL, tab, line feed and carriage return are refused, which would break the
// lines the card and the lists print; a text of several lines (the
// information sheet) keeps its line breaks, each written as CR LF (the data
// files' own line end) whether the CSV had CR LF, LF or CR.
enum class LineBreaks { Refused, Kept };
std::optional<std::string> ParseText(std::string_view utf8, int width, std::string& bytes,
                                     LineBreaks lineBreaks = LineBreaks::Refused);
// Number fields; an empty field is 0, blanks around the number are allowed.
std::optional<std::string> ParseInt16(std::string_view text, std::int16_t& value);
std::optional<std::string> ParseInt64(std::string_view text, std::int64_t& value);
std::optional<std::string> ParseFloat32(std::string_view text, float& value);
// A slot from 1 to `last`; nothing in `slot` for an empty field.
std::optional<std::string> ParseSlot(std::string_view text, int last, std::optional<int>& slot);

// The shortest text that reads back as the same float.
std::string FormatFloat32(float value);
// The Price column of slot `slot` whose record stores `stored`: the shortest
// text that import stores as `stored` again. A price plus the slot's offset
// is a coarser float than the price, so the read-back alone may need more
// digits than the price given ("6.7700005" for "6.77").
std::string PriceFieldText(float stored, int slot);
// A stored text as written to CSV: UTF-8, trailing blanks removed, leading kept.
std::string ExportText(std::string_view cp1256);

// Where each named column stands in a header; -1 for a column it lacks.
// Unknown and repeated column names are reasons to refuse the header.
struct ColumnMap {
  std::vector<int> index;  // parallel to the names asked for
  std::vector<std::string> problems;
};
ColumnMap MapColumns(const std::vector<std::string>& header, const std::vector<std::string_view>& names);

// The optional column that places a row in a given slot.
inline constexpr std::string_view kSlotColumn = "Slot";

// "row N: reason", as the importer reports it.
struct Refusal {
  int row = 0;
  std::string reason;
};

// Gives every row that asks for no slot the lowest slot from 1 that no row
// names and no earlier row took. Refuses a slot named twice and rows for
// which no slot is left; a refused row gets slot 0.
struct SlotRequest {
  int row = 0;
  std::optional<int> slot;
};
std::vector<int> AssignSlots(const std::vector<SlotRequest>& requests, int lastSlot, std::vector<Refusal>& refusals);

}  // namespace qv::csv
