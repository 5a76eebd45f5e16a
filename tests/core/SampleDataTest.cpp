// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "core/data/DrugDatabase.h"
#include "core/data/SampleData.h"
#include "support/Fixture.h"
#include "support/TempDir.h"

using namespace qv;
using namespace qv::test;

namespace {

// Copies exactly the view's bytes into the version record at the Reserved2 offset; an empty view
// copies nothing, so the field keeps whatever the table was made with.
void PutReserved2(DrugTable& table, std::string_view bytes) {
  std::copy(bytes.begin(), bytes.end(), table.MutableRecord(kVersionSlot) + Info(Field::Reserved2).offset);
}

}  // namespace

TEST(SampleData, OnlyTheWholeMarkInTheVersionRecordCounts) {
  struct Case {
    const char* name;
    std::string_view reserved2;  // empty: left as imported (zero)
    bool sample;
  };
  // Only the whole mark counts: a changed last byte or changed letter case must read as unmarked.
  const Case cases[] = {
      {"unmarked", "", false},
      {"marked", kSampleMark, true},
      {"one byte off", "QVSAMPLF", false},
      {"lower case", "qvsample", false},
  };
  for (const auto& c : cases) {
    // A new table for each case, so bytes written for one case never reach the next.
    DrugTable table = MakeTable({{.slot = 1, .trade = "A"}});
    PutReserved2(table, c.reserved2);
    EXPECT_EQ(IsSampleData(table), c.sample) << c.name;
  }
  // A table too short to hold a version record is never sample data.
  EXPECT_FALSE(IsSampleData(MakeTable({{.slot = 1, .trade = "A"}}, 10)));
}

TEST(SampleData, MarkKeepsTheVersionAndEveryDrugAndSurvivesTheFile) {
  DrugTable table = MakeTable({{.slot = 1, .trade = "A", .price = 9.5f}, {.slot = 11999, .trade = "Z"}});
  // Slot 1's record bytes before marking, to show that neither the mark nor the save and load
  // change a drug record.
  const std::string before(table.Record(1));
  MarkAsSampleData(table);
  EXPECT_TRUE(IsSampleData(table));
  EXPECT_EQ(table.Concentration(kVersionSlot), kDatabaseVersion);
  EXPECT_EQ(table.Trimmed(kVersionSlot, Field::TradeName), "");  // nothing a search could list

  TempDir dir;
  // A false result means the save reported no error.
  ASSERT_FALSE(SaveDrugDatabase(dir / "QVB.Dll", table));
  DrugTable loaded;
  ASSERT_FALSE(LoadDrugDatabase(dir / "QVB.Dll", loaded));
  // The mark keeps the version number, so the loaded table still passes its version check.
  EXPECT_TRUE(loaded.DbVersionOk());
  EXPECT_TRUE(IsSampleData(loaded));
  EXPECT_EQ(loaded.Record(1), before);
  EXPECT_EQ(loaded.Price(1), 9.5f);
}
