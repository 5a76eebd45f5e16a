// SPDX-License-Identifier: MIT
#include "ComparisonExport.h"

#include <chrono>
#include <cstdio>
#include <system_error>

#include "../data/SampleData.h"
#include "../os/PathText.h"
#include "../text/Cp1256.h"

namespace qv {
namespace {

// floor<days> cuts the time at its UTC midnight, so the remainder is the time of day;
// floor<minutes> drops the seconds, so 09:30:59 prints as 09:30.
std::string UtcMinuteText(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  const auto day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{floor<minutes>(time - day)};
  // snprintf writes at most 40 bytes, cutting the text short rather than writing past the buffer.
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d UTC", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()));
  return text;
}

// Turns each CR and LF into a blank, so the text stays on one line of the exported file.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace

std::string DataReleaseText(const DrugTable& table, const std::filesystem::path& drugFile) {
  std::string text = PathText(drugFile);
  std::error_code error;
  // The error_code overload reports a missing or unreadable file in `error` instead of throwing,
  // and the time is then left out.
  const auto changed = std::filesystem::last_write_time(drugFile, error);
  // file_clock::to_sys turns the file time into system_clock time, which UtcMinuteText can split
  // into a date and a time.
  if (!error) text += " of " + UtcMinuteText(std::chrono::file_clock::to_sys(changed));
  if (IsSampleData(table)) text += ", " + std::string(kSampleNotice);
  return text;
}

std::string ComparisonCommentLine(const PriceRow& card, std::string_view releaseUtf8) {
  std::string line = "# Prices against ";
  // Slot 0 is the row that PriceTable::SetCard makes when the card holds no drug.
  if (card.slot == 0) {
    line += "no drug";
  } else {
    // The table's texts are in code page 1256, so each is converted to UTF-8 before it is joined
    // with the UTF-8 release text.
    line += Cp1256ToUtf8(card.tradeName) + ", " + Cp1256ToUtf8(StrengthText(card)) + ", " + Cp1256ToUtf8(card.form) +
            " (slot " + std::to_string(card.slot) + ")";
  }
  line.append("; data: ").append(releaseUtf8);
  // Applied to the whole line, the release text included.
  return OneLine(std::move(line));
}

std::string EquivalentText(bool equivalent) { return equivalent ? "yes" : ""; }

}  // namespace qv
