// SPDX-License-Identifier: MIT
#include "ReleaseRecording.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "ContentHash.h"
#include "core/data/DataFiles.h"
#include "core/os/PathText.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The day is taken in UTC, as system_clock counts from the UTC epoch. It is written as zero-padded
// YYYY-MM-DD: ten characters in a buffer of 16.
std::string DateOf(std::chrono::system_clock::time_point when) {
  const auto day = std::chrono::floor<std::chrono::days>(when);
  const std::chrono::year_month_day date{day};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

}  // namespace

fs::path HistoryFilePath() {
  // The history file sits two folders up from the data folder. It is empty when there is no data
  // folder; RecordInstalledRelease reports that as an error, and FindReleaseInUse as no history
  // yet.
  const fs::path data = PerUserDataFolder();  // <folder>/Files/DBI
  if (data.empty()) return {};
  return data.parent_path().parent_path() / "history.sqlite";
}

std::string Today() { return DateOf(std::chrono::system_clock::now()); }

bool IsIsoDate(std::string_view text) {
  // The shape is checked first, so stoi sees only digits. year_month_day then rejects what the
  // calendar lacks, such as month 13 or day 31 of a 30-day month.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  const auto number = [&](std::size_t at, std::size_t size) { return std::stoi(std::string(text.substr(at, size))); };
  const std::chrono::year_month_day date{std::chrono::year(number(0, 4)),
                                         std::chrono::month(static_cast<unsigned>(number(5, 2))),
                                         std::chrono::day(static_cast<unsigned>(number(8, 2)))};
  return date.ok();
}

std::optional<std::string> DataDateOf(const fs::path& folder) {
  std::optional<fs::file_time_type> newest;
  // Takes the later write time of the two data files. A file that cannot be examined is skipped,
  // and none comes back only when neither can be.
  for (const char* name : {kDrugFileName, kClassFileName}) {
    std::error_code ec;
    const fs::file_time_type time = fs::last_write_time(folder / name, ec);
    if (!ec && (!newest || time > *newest)) newest = time;
  }
  if (!newest) return std::nullopt;
  return DateOf(std::chrono::file_clock::to_sys(*newest));
}

ReleaseFacts FactsOf(const Release& release, const fs::path& folder, const std::string& recorded,
                     const std::optional<std::string>& givenDate) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(folder, ec);
  // The folder is kept absolute and normal, or as given when it cannot be made absolute. The data
  // date starts as `recorded`; a given date replaces it, else the files' date does.
  ReleaseFacts facts{recorded, recorded, ReleaseContentHash(release.drugBytes, release.classBytes),
                     PathText(ec ? folder : absolute.lexically_normal()), DataDateFrom::Recorded};
  if (givenDate) {
    facts.dataDate = *givenDate;
    facts.dataDateFrom = DataDateFrom::Given;
  } else if (auto files = DataDateOf(folder)) {
    facts.dataDate = *files;
    facts.dataDateFrom = DataDateFrom::Files;
  }
  return facts;
}

OlderContentHash OlderHashOf(const Release& release) {
  // The callable holds `release` by reference, so it must not be called once `release` is gone.
  return [&release] { return OlderReleaseContentHash(release.drugBytes, release.classBytes); };
}

std::vector<std::string> RecordInstalledRelease(const fs::path& historyFile, const Release& release,
                                                const fs::path& source, const std::optional<fs::path>& before) {
  std::vector<std::string> notes;
  try {
    if (historyFile.empty()) throw HistoryError("there is no per-user folder to keep the release history in");
    HistoryStore store = HistoryStore::OpenToRecord(historyFile, notes);
    const std::string today = Today();
    // Only for an empty history: the release that was in use is recorded first, dated today, so
    // the history starts with it. If it cannot be read, it is left out without a note.
    if (before && store.Releases().empty()) {
      Release previous;
      if (!ReadRelease(*before, previous)) {
        store.Record(previous.drugs, FactsOf(previous, *before, today), OlderHashOf(previous));
        notes.emplace_back("The release in use before was recorded first, so that the history starts with it.");
      }
    }
    const ReleaseFacts facts = FactsOf(release, source, today);
    const RecordOutcome outcome = store.Record(release.drugs, facts, OlderHashOf(release));
    notes.push_back(outcome.alreadyRecorded
                        ? "The release history had it already (release " + std::to_string(outcome.id) + ")."
                        : "Recorded as release " + std::to_string(outcome.id) + " in " + PathText(historyFile) + ".");
  } catch (const HistoryError& error) {
    // Every HistoryError, including a missing per-user folder, ends up here as a note, so the
    // install never fails because of the history.
    notes.push_back(std::string("The release is installed, but the release history could not record it: ") +
                    error.what() + ". 'qorvanta-cli history add " + PathText(source) + "' records it later.");
  }
  return notes;
}

}  // namespace qv
