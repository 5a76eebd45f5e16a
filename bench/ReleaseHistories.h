// SPDX-License-Identifier: MIT
#pragma once
// Release histories for the benchmarks, each written once per run into a
// temporary folder of its own and removed when the run ends.

#include <filesystem>

namespace qv::bench {

inline constexpr int kMonthlyReleases = 24;

// 24 monthly releases of the full table, every price raised a little each month.
const std::filesystem::path& MonthlyHistory();

// The full database and its next release, both recorded, and a data folder
// holding the next release, so that it is the release in use.
struct RecordedPair {
  std::filesystem::path historyFile;
  std::filesystem::path dataFolder;
};
const RecordedPair& FullAndNextRecorded();

}  // namespace qv::bench
