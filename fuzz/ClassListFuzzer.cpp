// SPDX-License-Identifier: MIT
// The class list file as anything at all: the bytes are loaded as
// QorLists.5F100 into a list of as many records as they hold, the browser's list is made, and a few of its classes are
// split into levels and clicked at every level against drugs of those classes.

#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/classes/Classes.h"
#include "core/data/DataFiles.h"
#include "core/text/Text.h"

namespace {

using namespace qv;

constexpr int kClickedClasses = 4;

// One drug per listed class (the first few), so that the level clicks find something.
DrugTable DrugsOfClasses(const std::vector<std::string>& classes) {
  const int count = static_cast<int>(std::min<std::size_t>(classes.size(), kClickedClasses));
  DrugTable table(count);
  for (int slot = 1; slot <= count; ++slot) {
    char* record = table.MutableRecord(slot);
    WriteTextField(record, Field::TradeName, "Drug " + std::to_string(slot));
    WriteTextField(record, Field::PharmClass, classes[slot - 1].substr(0, Info(Field::PharmClass).width));
  }
  table.Restore();
  return table;
}

void CheckBrowserList(const std::vector<std::string>& classes) {
  for (std::size_t i = 0; i < classes.size(); ++i) {
    FUZZ_CHECK(!classes[i].empty() && Trim(classes[i]) == classes[i]);
    if (i > 0) FUZZ_CHECK(CompareShown(classes[i - 1], classes[i]) <= 0);
  }
}

// The levels put back together at the deepest level the text has give the text itself.
void CheckLevels(const std::string& classText, const std::array<std::string, 3>& levels) {
  const auto dots = std::count(classText.begin(), classText.end(), '.');
  const int deepest = dots == 0 ? 1 : dots == 1 ? 2 : 3;
  FUZZ_CHECK(ClassKey(levels, deepest) == classText);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int records = fuzz::RecordsIn(size, kClassRecordSize, 0, kClassSlots);
  ClassTable classes(0);  // the loader makes the list
  FUZZ_CHECK(!LoadClassList(fuzz::WriteScratchFile(kClassFileName, fuzz::AsText(data, size)), classes, records));
  FUZZ_CHECK(classes.SlotCount() == records);
  const auto list = ClassBrowserList(classes);
  CheckBrowserList(list);

  const DrugTable drugs = DrugsOfClasses(list);
  ClassResultTable result;
  for (int i = 0; i < drugs.SlotCount(); ++i) {
    const auto levels = SplitClassLevels(list[i]);
    CheckLevels(list[i], levels);
    for (int k = 1; k <= 3; ++k) {
      result.CollectLevel(drugs, levels, k);
      // A class that fits the field holds its own key, so its drug is found.
      if (!levels[k - 1].empty() && list[i].size() <= static_cast<std::size_t>(Info(Field::PharmClass).width)) {
        FUZZ_CHECK(std::find(result.Slots().begin(), result.Slots().end(), i + 1) != result.Slots().end());
      }
      FUZZ_CHECK(result.ToResultList(drugs).Size() == static_cast<int>(result.Slots().size()));
    }
  }
  return 0;
}
