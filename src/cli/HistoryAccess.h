// SPDX-License-Identifier: MIT
#pragma once
// What the commands of the release history share: the history file, opened
// to read or to record, with every failure a CliError naming the file; the
// release in use; and the output options. The one door to the history for
// the other commands too (install-db, where).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Command.h"
#include "core/release/DataFolderChoice.h"
#include "core/release/Release.h"
#include "history/HistoryStore.h"

namespace qv::cli {

inline const Option kHistoryJsonOption{"json", "", "print the rows as a JSON array"};
inline const Option kHistoryCsvOption{"csv", "", "print the rows as CSV"};
inline const Option kHistoryDateOption{
    "date", "YYYY-MM-DD", "add: the date of its data (default: the newest modification time of its files)"};
inline const Option kPriceHistoryNameOption{
    "name", "TEXT", "the product by its trade name (letter case of A-Z ignored) instead of a slot"};
inline const Option kPriceHistoryReleaseOption{
    "release", "RELEASE", "the SLOT as it was in this release (an id 'qorvanta-cli releases' lists)"};

enum class RowFormat { Table, JsonArray, Csv };
// --json, --csv or neither; throws CliError when both are given.
RowFormat ChosenRowFormat(const Invocation& call);

[[noreturn]] void StopWith(const std::string& utf8);
void Warn(const std::string& utf8);
std::string ArgumentText(const Invocation& call, int index);
std::string OptionText(const Invocation& call, const Option& option);

// history.sqlite in the per-user folder; throws when there is none.
std::filesystem::path HistoryFileOrStop();
HistoryStore OpenHistoryToRead();
// Prints on stderr what opening found worth saying (a file set aside).
HistoryStore OpenHistoryToRecord();

// The recorded release whose files the data folder the commands read holds.
std::optional<std::int64_t> ReleaseInUse(const Invocation& call, HistoryStore& store);

// After a successful install of `release` from `source` into `target`:
// records it in the release history (and, into an empty history, first the
// release in use before, `before`), saying on stderr what came of it. A
// failure to record leaves the install as it is.
void RecordInstall(const Release& release, const std::filesystem::path& source, const DataFolderChoice& before,
                   const std::filesystem::path& target);

// Why install-db does not install `release`, read from `source`, without
// --older: its data is older than that of the release in use in the folder
// `before` names, and installing it would replace the newer with the older.
// None when it is not older or the release history cannot tell.
std::optional<std::string> OlderReleaseRefusal(const Release& release, const std::filesystem::path& source,
                                               const DataFolderChoice& before);

// "release 3, data of 1 Dec 2026", or why the release history cannot say
// which release `dataFolder` holds.
std::string ReleaseInUseText(const std::filesystem::path& dataFolder);

// A date of the history as the tables print it: "2026-12-01" is "1 Dec 2026".
std::string ShownDate(const std::string& isoDate);

// A release id typed on the command line; throws CliError when it is none.
std::int64_t ReleaseIdArgument(const std::string& text);

}  // namespace qv::cli
