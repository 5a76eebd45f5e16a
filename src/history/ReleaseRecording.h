// SPDX-License-Identifier: MIT
#pragma once
// Recording releases of the data files into the release history: where the
// history lives, the dates a release is recorded with, and the one call an
// install makes once it has succeeded.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "HistoryStore.h"
#include "core/release/Release.h"

namespace qv {

// history.sqlite in the per-user folder above Files/DBI
// ($XDG_DATA_HOME/qorvanta, on Windows %LOCALAPPDATA%\Qorvanta); empty when
// there is no per-user folder.
std::filesystem::path HistoryFilePath();

// Today as YYYY-MM-DD (UTC).
std::string Today();
// True for a real calendar date written YYYY-MM-DD.
bool IsIsoDate(std::string_view text);
// The newest modification time of the folder's two data files, as YYYY-MM-DD
// (UTC); none when neither can be read.
std::optional<std::string> DataDateOf(const std::filesystem::path& folder);

// What `release`, read from `folder`, is recorded with on the day
// `recorded`: its data date is `givenDate` when there is one, else that of
// its files; its content hash is made here, from the bytes read.
ReleaseFacts FactsOf(const Release& release, const std::filesystem::path& folder, const std::string& recorded,
                     const std::optional<std::string>& givenDate = std::nullopt);
// The hash an earlier version recorded `release` with, for HistoryStore::Record.
OlderContentHash OlderHashOf(const Release& release);

// After a successful install of `release` from `source`: records it and,
// when the history holds no release yet, first the release that was in use
// before it (`before`, where that release is now). Never throws: returns
// what is worth saying, a failure among it.
std::vector<std::string> RecordInstalledRelease(const std::filesystem::path& historyFile, const Release& release,
                                                const std::filesystem::path& source,
                                                const std::optional<std::filesystem::path>& before);

}  // namespace qv
