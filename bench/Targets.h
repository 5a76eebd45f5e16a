// SPDX-License-Identifier: MIT
#pragma once
// What each benchmark is held to, keyed by its name: budgets in what a user
// waits for. The summary table reads these to say whether a budget is met;
// nothing here is asserted. The floor and SQLite columns are information.
//
// Naming: a measured case is "<group>/<case>"; its references are
// "<group>/<case>/Floor" (one plain pass over the same bytes) and
// "<group>/<case>/Sqlite" (the same query in SQLite).

#include <string>
#include <vector>

namespace qv::bench {

struct Target {
  enum class Kind {
    None,         // reported only
    Within,       // median under `limit` microseconds, and at least 20x faster than SQLite when measured
    BelowMemory,  // peak resident memory, or a file's size, under `limit` MB
  };
  Kind kind = Kind::None;
  double limit = 0;
  std::string note;  // shown in the table: what the case is
  // A case of the same work on 12000 slots: the note shows the growth.
  std::string baseline;
};

inline constexpr double kFrame = 16000;          // µs: a keystroke's search and list, one frame
inline constexpr double kWindowOpened = 100000;  // µs: a window opened and painted on a full database
inline constexpr double kCommand = 50000;        // µs of processor time: one qorvanta-cli command
inline constexpr double kBatchQuestion = 1000;   // µs: one question of a batch
inline constexpr double kWindowMemory = 70;      // MB: the window after start-up
inline constexpr double kSqliteSpeedup = 20;     // a search against an in-memory SQLite LIKE

// Every measured case calls SetTarget once, in the order the table lists them.
void SetTarget(const std::string& name, Target target);
const Target& TargetOf(const std::string& name);
const std::vector<std::string>& CasesInOrder();

}  // namespace qv::bench
