// SPDX-License-Identifier: MIT
#pragma once
// What each benchmark is held to, keyed by its name. The summary table reads
// these to say whether a target is met; nothing here is asserted.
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
    NearFloor,    // at most `limit` times the floor, and at least 20x faster than SQLite when measured
    Below,        // median under `limit` microseconds
    BelowMemory,  // peak resident memory, or a file's size, under `limit` MB
    NearOther,    // at most `limit` times the median of the case named by `baseline`
  };
  Kind kind = Kind::None;
  double limit = 0;
  std::string note;      // shown in the table: what the case is
  // NearOther: the case compared with. Otherwise a case of the same work on
  // 12000 slots: the note shows the growth.
  std::string baseline;
};

inline constexpr double kSqliteSpeedup = 20;

// Every measured case calls SetTarget once, in the order the table lists them.
void SetTarget(const std::string& name, Target target);
const Target& TargetOf(const std::string& name);
const std::vector<std::string>& CasesInOrder();

}  // namespace qv::bench
