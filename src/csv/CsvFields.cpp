// SPDX-License-Identifier: MIT
#include "CsvFields.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>

#include "core/data/DrugRecord.h"
#include "core/text/Cp1256.h"
#include "core/text/Text.h"

namespace qv::csv {
namespace {

// A value in quotes, cut after kLongestQuote characters: a hostile value
// can be megabytes long.
constexpr std::size_t kLongestQuote = 80;

// Characters are counted as bytes that are not UTF-8 continuation bytes (top bits 10), so the cut
// always falls before the first byte of a character. Example: 100 ASCII bytes stop at end = 80 and
// are shown as 80 characters, a cut marker and "(100 bytes in all)".
std::string Quoted(std::string_view text) {
  std::size_t end = 0;
  for (std::size_t starts = 0; end < text.size(); ++end) {
    if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && ++starts > kLongestQuote) break;
  }
  if (end == text.size()) return "\"" + std::string(text) + "\"";
  return "\"" + std::string(text.substr(0, end)) + "\xE2\x80\xA6\" (" + std::to_string(text.size()) + " bytes in all)";
}

std::optional<std::string> ControlCharacterProblem(std::string_view text, LineBreaks lineBreaks) {
  // The explicit lengths keep the NUL in the sets; a plain literal would end at it.
  const std::string_view refused =
      lineBreaks == LineBreaks::Kept ? std::string_view("\0\t", 2) : std::string_view("\0\t\n\r", 4);
  const std::size_t at = text.find_first_of(refused);
  if (at == std::string_view::npos) return std::nullopt;
  char code[8];
  // Reports the first refused byte, with a 1-based position.
  std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(text[at]));
  return std::string("holds the control character U+") + code + " at byte " + std::to_string(at + 1) +
         (lineBreaks == LineBreaks::Kept ? "; this field cannot hold NUL or tab"
                                         : "; a text field cannot hold NUL, tab, line feed or carriage return");
}

// A lone CR, a lone LF and a CR LF pair each become one CR LF: "a\rb\nc\r\n" gives
// "a\r\nb\r\nc\r\n".
std::string WithCrLfLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out += "\r\n";
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Whole-text number reading: from_chars must take every character.
template <typename T, typename... Format>
std::optional<std::string> ParseNumber(std::string_view text, T& value, const char* kind, Format... format) {
  const std::string_view number = Trim(text);
  // A blank field gives T{} and no problem. On a from_chars error the value is left untouched, so
  // it stays T{}.
  value = T{};
  if (number.empty()) return std::nullopt;
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value, format...);
  if (error == std::errc::result_out_of_range) return Quoted(text) + " is out of range";
  // "12x" stops before x and is refused. from_chars takes no leading "+", so "+5" is refused too.
  if (error != std::errc() || stop != end) return Quoted(text) + " is not " + kind;
  return std::nullopt;
}

}  // namespace

// Checks run in order: valid UTF-8, control characters, code page membership, then line-end
// rewriting and the width check. Because the width is measured after CR LF rewriting, "a\nb"
// counts as 4 bytes.
std::optional<std::string> ParseText(std::string_view utf8, int width, std::string& bytes, LineBreaks lineBreaks) {
  const auto chars = DecodeUtf8(utf8);
  if (!chars) return "is not valid UTF-8";
  if (auto problem = ControlCharacterProblem(utf8, lineBreaks)) return problem;
  for (char32_t ch : *chars) {
    if (!UnicodeToCp1256(ch)) {
      std::string shown;
      AppendUtf8(shown, ch);
      char code[16];
      std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(ch));
      return std::string("character U+") + code + " \"" + shown + "\" is not in code page 1256";
    }
  }
  bytes = *Utf8ToCp1256(utf8);
  // The data files end lines with CR LF; a spreadsheet or script that made
  // them LF (or CR) would otherwise change every text it gives back.
  if (lineBreaks == LineBreaks::Kept) bytes = WithCrLfLineEnds(bytes);
  if (bytes.size() > static_cast<std::size_t>(width)) {
    return "is " + std::to_string(bytes.size()) + " bytes long in code page 1256; the field holds " +
           std::to_string(width);
  }
  return std::nullopt;
}

// Reading into long long first lets "40000" get the 16-bit range message instead of an
// out-of-range error from from_chars.
std::optional<std::string> ParseInt16(std::string_view text, std::int16_t& value) {
  long long wide = 0;
  if (auto problem = ParseNumber(text, wide, "a whole number")) return problem;
  if (wide < std::numeric_limits<std::int16_t>::min() || wide > std::numeric_limits<std::int16_t>::max()) {
    return std::to_string(wide) + " does not fit 16 bits (-32768 to 32767)";
  }
  value = static_cast<std::int16_t>(wide);
  return std::nullopt;
}

std::optional<std::string> ParseInt64(std::string_view text, std::int64_t& value) {
  return ParseNumber(text, value, "a whole number");
}

std::optional<std::string> ParseFloat32(std::string_view text, float& value) {
  // General format takes both fixed and exponent forms. "inf" and "nan" are read by from_chars and
  // then refused by the finiteness check; 1e40 fails as out of range.
  if (auto problem = ParseNumber(text, value, "a number", std::chars_format::general)) return problem;
  if (!std::isfinite(value)) return Quoted(text) + " is not a finite number";
  return std::nullopt;
}

std::optional<std::string> ParseSlot(std::string_view text, int last, std::optional<int>& slot) {
  // Reset first, so blank and failing text both leave no slot.
  slot.reset();
  if (Trim(text).empty()) return std::nullopt;
  long long value = 0;
  if (auto problem = ParseNumber(text, value, "a whole number")) return problem;
  if (value < 1 || value > last) return "slot " + std::to_string(value) + " is outside 1 to " + std::to_string(last);
  slot = static_cast<int>(value);
  return std::nullopt;
}

std::string FormatFloat32(float value) {
  char buffer[64];
  // Without a format, to_chars writes the shortest text that reads back as the same float.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Starting from the shortest round-trip text, tries fixed forms with 0 to 9 decimals and returns
// the first that is shorter and stores back to bit-identical bytes. Comparing bits separates
// values that compare equal, such as 0 and -0. When to_chars fails, the search stops.
std::string PriceFieldText(float stored, int slot) {
  const float price = RestoredPrice(stored, slot);
  std::string best = FormatFloat32(price);
  if (!std::isfinite(price)) return best;
  const auto storesAs = [&](const std::string& text) {
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::bit_cast<std::uint32_t>(StoredPrice(value, slot)) == std::bit_cast<std::uint32_t>(stored);
  };
  for (int decimals = 0; decimals <= 9; ++decimals) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, price, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) break;
    std::string text(buffer, result.ptr);
    if (text.size() < best.size() && storesAs(text)) return text;
  }
  return best;
}

std::string ExportText(std::string_view cp1256) {
  // Only trailing blanks are cut; leading ones stay, and an all-blank text becomes empty.
  const std::size_t end = cp1256.find_last_not_of(' ');
  return Cp1256ToUtf8(cp1256.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// Names match exactly, case included. For a duplicated column the first occurrence wins; an
// expected column not in the header stays -1.
ColumnMap MapColumns(const std::vector<std::string>& header, const std::vector<std::string_view>& names) {
  ColumnMap map;
  map.index.assign(names.size(), -1);
  for (int column = 0; column < static_cast<int>(header.size()); ++column) {
    const std::string& name = header[column];
    int known = -1;
    for (int k = 0; k < static_cast<int>(names.size()); ++k) {
      if (names[k] == name) known = k;
    }
    if (known < 0) {
      map.problems.push_back("unknown column " + Quoted(name));
    } else if (map.index[known] >= 0) {
      map.problems.push_back("column " + Quoted(name) + " appears twice");
    } else {
      map.index[known] = column;
    }
  }
  return map;
}

// Two passes. First, explicit slots: the first row naming a slot keeps it, and later rows naming
// it are refused. Then each row without a slot takes the lowest free slot, in row order. Refused
// rows keep 0. Example: last slot 3, rows A(2), B, C, D gives B 1, C 3, and D is refused.
std::vector<int> AssignSlots(const std::vector<SlotRequest>& requests, int lastSlot, std::vector<Refusal>& refusals) {
  std::vector<int> assigned(requests.size(), 0);
  std::map<int, int> namedBy;  // slot -> row that names it
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const auto& request = requests[i];
    if (!request.slot) continue;
    const auto [place, fresh] = namedBy.emplace(*request.slot, request.row);
    if (fresh) {
      assigned[i] = *request.slot;
    } else {
      refusals.push_back({request.row, "slot " + std::to_string(*request.slot) + " is already the slot of row " +
                                           std::to_string(place->second)});
    }
  }
  int next = 1;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    if (requests[i].slot) continue;
    while (next <= lastSlot && namedBy.contains(next)) ++next;
    if (next > lastSlot) {
      refusals.push_back(
          {requests[i].row, "no free slot is left (1 to " + std::to_string(lastSlot) + " are all taken)"});
      continue;
    }
    namedBy.emplace(next, requests[i].row);
    assigned[i] = next;
  }
  return assigned;
}

}  // namespace qv::csv
