// SPDX-License-Identifier: MIT
#include "HistoryAccess.h"

#include <charconv>
#include <cstdlib>

#include "CliError.h"
#include "Console.h"
#include "DataFolder.h"
#include "OutputForm.h"
#include "core/release/ReleaseInstall.h"
#include "history/ReleaseInUse.h"
#include "history/ReleaseRecording.h"

namespace qv::cli {

// Plain text, and any form the cases do not list, fall to Table.
RowFormat ChosenRowFormat(const Invocation& call) {
  switch (ChosenOutputForm(call)) {
    case OutputForm::AsJson: return RowFormat::JsonArray;
    case OutputForm::AsCsv: return RowFormat::Csv;
    case OutputForm::Text: break;
  }
  return RowFormat::Table;
}

// Declared noreturn: every caller may rely on control not coming back after it.
void StopWith(const std::string& utf8) { throw CliError{utf8}; }

void Warn(const std::string& utf8) { WriteError(utf8); }

// at() throws std::out_of_range for an index past the given arguments instead of reading beyond
// the vector.
std::string ArgumentText(const Invocation& call, int index) {
  return call.Arguments().at(static_cast<std::size_t>(index));
}

std::string OptionText(const Invocation& call, const Option& option) { return call.Value(option.name); }

std::filesystem::path HistoryFileOrStop() {
  // An empty path means no per-user folder could be found, which the message explains by the two
  // variables it depends on.
  std::filesystem::path file = HistoryFilePath();
  if (file.empty())
    StopWith("there is no per-user folder for the release history: neither XDG_DATA_HOME nor HOME is set");
  return file;
}

// Turns a HistoryError from opening into a CliError with the same text; no return is needed after
// the catch since StopWith never returns.
HistoryStore OpenHistoryToRead() {
  try {
    return HistoryStore::OpenToRead(HistoryFileOrStop());
  } catch (const HistoryError& error) {
    StopWith(error.what());
  }
}

HistoryStore OpenHistoryToRecord() {
  try {
    std::vector<std::string> notes;
    // Opening fills notes with what it found worth saying; they are printed as warnings only once
    // the open has succeeded.
    HistoryStore store = HistoryStore::OpenToRecord(HistoryFileOrStop(), notes);
    for (const auto& note : notes) Warn(note);
    return store;
  } catch (const HistoryError& error) {
    StopWith(error.what());
  }
}

// A HistoryError while matching the data folder against the history becomes a CliError with the
// same message.
std::optional<std::int64_t> ReleaseInUse(const Invocation& call, HistoryStore& store) {
  try {
    return RecordedReleaseIn(store, DataFolder(call));
  } catch (const HistoryError& error) {
    StopWith(error.what());
  }
}

void RecordInstall(const Release& release, const std::filesystem::path& source, const DataFolderChoice& before,
                   const std::filesystem::path& target) {
  // Where the release in use before is now: a per-user one was just kept as <F>.previous.
  std::optional<std::filesystem::path> was;
  // A per-user release in use was just moved to the .previous folder by the install, so its files
  // are looked for there; a folder from elsewhere is left where it was, and with no release
  // before, was stays empty.
  if (before.source == DataFolderSource::PerUser) {
    was = ReleaseFolders(target).previous;
  } else if (before.source != DataFolderSource::NoneFound) {
    was = before.folder;
  }
  // Each note that recording returns is printed as a warning on stderr.
  for (const auto& note : RecordInstalledRelease(HistoryFilePath(), release, source, was)) Warn(note);
}

std::optional<std::string> OlderReleaseRefusal(const Release& release, const std::filesystem::path& source,
                                               const DataFolderChoice& before) {
  // With no release in use there is nothing for the new one to be older than.
  if (before.source == DataFolderSource::NoneFound) return std::nullopt;
  const auto older = OlderThanInUse(HistoryFilePath(), release, source, before.folder);
  if (!older) return std::nullopt;
  // When the new release is already in the history, its recorded id is named; otherwise its date
  // came from its files.
  const std::string which = older->recorded
                                ? "release " + std::to_string(older->recorded->id) + " of the release history"
                                : "not recorded yet; the date of its files";
  return "refused, nothing changed: " + FromPath(source) + " holds data of " + older->dataDate + " (" + which +
         "), older than the release in use, release " + std::to_string(older->inUse.id) + " with data of " +
         older->inUse.facts.dataDate + " (" + FromPath(before.folder) +
         "); installing it would replace the newer release with the older one. Give --older to install it all the same";
}

// E.g. "2026-12-01": month 12 picks "Dec" and day 1 loses its leading zero, giving "1 Dec 2026".
std::string ShownDate(const std::string& isoDate) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Text not ten characters long is returned as it is; atoi gives 0 for non-digits, so a month or
  // day that is not a number also falls to the check below and is returned unchanged.
  if (isoDate.size() != 10) return isoDate;
  const int month = std::atoi(isoDate.substr(5, 2).c_str());
  const int day = std::atoi(isoDate.substr(8, 2).c_str());
  if (month < 1 || month > 12 || day < 1) return isoDate;
  return std::to_string(day) + " " + kMonths[month - 1] + " " + isoDate.substr(0, 4);
}

std::int64_t ReleaseIdArgument(const std::string& text) {
  std::int64_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // Refuses empty text, text with anything after the digits, values beyond int64 and ids below 1;
  // e.g. "3x" stops at x, "0" and "-3" are below 1, and "+3" does not parse.
  if (error != std::errc() || end != text.data() + text.size() || id < 1) {
    StopWith("'" + text + "' is no release id (the ids 'qorvanta-cli releases' lists)");
  }
  return id;
}

}  // namespace qv::cli
