// SPDX-License-Identifier: MIT
#pragma once
// The classification browser's rules: its list of classes, the split of a
// class into three levels, and the level click that collects the drugs.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "../data/ClassTable.h"
#include "../data/DrugTable.h"
#include "../search/ResultList.h"

namespace qv {

// The class texts of every slot, trimmed, non-empty, in list order (letter
// case ignored, equal texts in slot order), one entry per slot.
std::vector<std::string> ClassBrowserList(const ClassTable& classes);

// Levels 1, 2 and 3 of a class text (trimmed first), split at its first two
// dots; pieces are not trimmed and may be empty.
std::array<std::string, 3> SplitClassLevels(std::string_view classText);

// The key of level k (1..3) rebuilt from the level captions.
std::string ClassKey(const std::array<std::string, 3>& levels, int k);

// The class result table: which records the last level click collected. It
// outlives the browser window; empty at start.
class ClassResultTable {
 public:
  // A click on level k (1..3) of a class split into `levels`: collects every
  // record whose class holds the key of that level; none for an empty level.
  void CollectLevel(const DrugTable& table, const std::array<std::string, 3>& levels, int k);
  // What the main window lists once the browser has closed.
  ResultList ToResultList(const DrugTable& table) const;
  const std::vector<int>& Slots() const { return slots_; }

 private:
  std::vector<int> slots_;  // records whose class holds the key, with a non-blank trade name
};

}  // namespace qv
