// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/data/DrugDatabase.h"
#include "core/text/Cp1256.h"
#include "core/text/Text.h"
#include "support/Fixture.h"
#include "support/TempDir.h"

using namespace qv;
using namespace qv::test;

namespace {

// A record in stored form with the given stored price and concentration.
std::string StoredRecord(std::string_view trade, float storedPrice, float concentration = 0) {
  // A one-slot scratch table is used to write fields in stored form. Its record bytes are then
  // returned as one whole stored record, which the tests splice into file images at (n − 1) ×
  // kRecordSize.
  DrugTable scratch(1);
  char* r = scratch.MutableRecord(1);
  WriteTextField(r, Field::TradeName, trade);
  WriteNumberField(r, Field::Price, storedPrice);
  WriteNumberField(r, Field::Concentration, concentration);
  return std::string(scratch.Record(1));
}

// Every record is blank except the version slot, whose Concentration field holds the version. 1411
// is the value the loader accepts.
std::string FileOf(int records, float version = 1411) {
  std::string bytes;
  for (int n = 1; n <= records; ++n) bytes += StoredRecord("", 0, n == kVersionSlot ? version : 0);
  return bytes;
}

// Records of every kind of byte: capitals, small letters, the code page's
// Latin capital, Arabic letters, blanks and raw numbers.
std::string VariedFile(std::size_t size) {
  // The bytes are picked by a fixed-seed generator, using its top 8 bits modulo the table's length
  // without the closing NUL, so each run writes the same file.
  static constexpr char kBytes[] = "AbCdEfGhiJ  \x8C\x9C\xC7\xE1\xC8\xE9 xYz09";
  std::string bytes(size, ' ');
  std::uint32_t state = 12345;
  for (char& byte : bytes) {
    state = state * 1664525u + 1013904223u;
    byte = kBytes[(state >> 24) % (sizeof kBytes - 1)];
  }
  return bytes;
}

}  // namespace

TEST(DrugRecordLayout, OffsetsOfEveryField) {
  EXPECT_EQ(Info(Field::Price).offset, 600);
  EXPECT_EQ(Info(Field::InfoText).offset, 710);
  EXPECT_EQ(Info(Field::Concentration).offset, 1910);
  EXPECT_EQ(Info(Field::PharmClass).offset, 2122);
  // The last field ends exactly at kRecordSize, so the layout covers the whole record with nothing
  // left over.
  EXPECT_EQ(Info(Field::Reserved3).offset + Info(Field::Reserved3).width, kRecordSize);
}

TEST(DrugRecordLayout, PriceOffsets) {
  // Each pair is a slot and the offset that loading takes from that slot's stored price. In the
  // load test, stored 11 at slot 1 becomes 10, and stored 26 at slot 10 becomes 25.5.
  const std::pair<int, double> cases[] = {{1, 1}, {7, 7}, {10, 0.5}, {25, 3.5}, {99, 9}, {1664, 2.5}, {11999, 5}, {12000, 0.5}};
  for (auto [n, offset] : cases) EXPECT_EQ(PriceOffset(n), offset) << n;
}

TEST(LoadDrugDatabase, RestoresPricesAndKeepsFieldsAsStored) {
  TempDir dir;
  std::string bytes = FileOf(kFileSlots);
  const auto put = [&](int n, const std::string& record) { bytes.replace((n - 1) * kRecordSize, kRecordSize, record); };
  put(1, StoredRecord("  Lead", 11));
  put(10, StoredRecord("\xC7", 26));
  put(1664, StoredRecord(std::string(100, 'X'), 52.5f));
  WriteBytes(dir / "QVB.Dll", bytes);

  DrugTable table;
  // An empty result means the load worked. A failure returns an error that holds the path and the
  // reason.
  ASSERT_FALSE(LoadDrugDatabase(dir / "QVB.Dll", table));
  EXPECT_TRUE(table.DbVersionOk());
  EXPECT_EQ(table.Price(1), 10.0f);
  // The stored 26 minus the offset 0.5 for slot 10 gives 25.5. At slot 1664, 52.5 − 2.5 gives 50.
  EXPECT_EQ(table.Price(10), 25.5f);
  EXPECT_EQ(table.Price(1664), 50.0f);
  // The stored 0 minus the offset 5 gives −5, so an empty slot ends below zero.
  EXPECT_EQ(table.Price(5), -5.0f);  // an empty slot ends below zero
  EXPECT_EQ(table.Price(0), 0.0f);   // slot 0 is never loaded
  EXPECT_EQ(table.Trimmed(1, Field::TradeName), "Lead");
  // Text keeps the stored leading blanks. Trimmed drops them.
  EXPECT_EQ(table.Text(1, Field::TradeName).substr(0, 6), "  Lead");
  EXPECT_EQ(table.Trimmed(1664, Field::TradeName).size(), 100u);
  EXPECT_EQ(Cp1256ToUtf8(table.Trimmed(10, Field::TradeName)), "\xD8\xA7");  // alef
  // The offset is applied only to the price read back. The record bytes stay exactly as they were
  // in the file.
  EXPECT_EQ(table.Record(1664), StoredRecord(std::string(100, 'X'), 52.5f));  // every byte kept
}

TEST(LoadDrugDatabase, VersionRecord) {
  // The version is accepted only at exactly 1411. A near value, a fraction or zero is refused.
  const std::pair<float, bool> cases[] = {{1411, true}, {1410, false}, {1411.5f, false}, {0, false}};
  for (auto [version, ok] : cases) {
    TempDir dir;
    WriteBytes(dir / "QVB.Dll", FileOf(kFileSlots, version));
    DrugTable table;
    ASSERT_FALSE(LoadDrugDatabase(dir / "QVB.Dll", table));
    EXPECT_EQ(table.DbVersionOk(), ok) << version;
  }
}

TEST(LoadDrugDatabase, ShortFilesLeaveTheRestEmpty) {
  TempDir dir;
  const std::string two = StoredRecord("First", 11) + StoredRecord("Second", 12);
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"cut at a record boundary", two},
      {"cut inside a record", two + StoredRecord("Third", 0).substr(0, 50)},
  };
  for (const auto& c : cases) {
    WriteBytes(dir / "QVB.Dll", c.bytes);
    DrugTable table;
    ASSERT_FALSE(LoadDrugDatabase(dir / "QVB.Dll", table)) << c.what;
    EXPECT_FALSE(table.DbVersionOk()) << c.what;
    // A short file never reaches the version slot, so the version check fails and that slot stays
    // blank.
    EXPECT_EQ(table.Trimmed(kVersionSlot, Field::TradeName), "") << c.what;
    if (!c.bytes.empty()) {
      EXPECT_EQ(table.Trimmed(2, Field::TradeName), "Second") << c.what;
    }
  }
  DrugTable cut;
  // The third record is cut after 50 bytes. Its trade name lies within those bytes and is kept,
  // and the fields past the cut stay empty.
  WriteBytes(dir / "QVB.Dll", cases[2].bytes);
  ASSERT_FALSE(LoadDrugDatabase(dir / "QVB.Dll", cut));
  EXPECT_EQ(cut.Trimmed(3, Field::TradeName), "Third");           // the part that was there
  EXPECT_EQ(cut.Trimmed(3, Field::GenericName), "");              // the rest stays empty
}

TEST(LoadDrugDatabase, LongerFileReadsTwelveThousandRecords) {
  TempDir dir;
  // One extra record and some junk lie past kFileSlots records. They are ignored, and the slot
  // count stays at kFileSlots.
  WriteBytes(dir / "QVB.Dll", FileOf(kFileSlots) + StoredRecord("Beyond", 0) + "junk");
  DrugTable table;
  ASSERT_FALSE(LoadDrugDatabase(dir / "QVB.Dll", table));
  EXPECT_TRUE(table.DbVersionOk());
  EXPECT_EQ(table.SlotCount(), kFileSlots);
}

TEST(LoadDrugDatabase, UnreadableFilesNameThePathAndReason) {
  TempDir dir;
  std::filesystem::create_directories(dir / "folder");
  // A missing path and a folder each fail, with a reason that holds the text shown.
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {dir / "missing.Dll", "No such file"},
      {dir / "folder", "folder"},
  };
  for (const auto& [path, reason] : cases) {
    DrugTable table;
    const auto error = LoadDrugDatabase(path, table);
    ASSERT_TRUE(error) << path;
    EXPECT_EQ(error->path, path.string());
    EXPECT_NE(error->reason.find(reason), std::string::npos) << error->reason;
    EXPECT_NE(error->Message().find(path.string()), std::string::npos);
    EXPECT_FALSE(table.DbVersionOk());
  }
}

TEST(LoadDrugDatabase, HostileNumbersLoadAsTheyAre) {
  TempDir dir;
  std::string bytes = FileOf(kFileSlots);
  // A NaN price and an infinite concentration are stored in slot 1. The loaded values stay NaN and
  // infinite, with no check and no clamping.
  bytes.replace(0, kRecordSize, StoredRecord("Odd", std::nanf(""), INFINITY));
  WriteBytes(dir / "QVB.Dll", bytes);
  DrugTable table;
  ASSERT_FALSE(LoadDrugDatabase(dir / "QVB.Dll", table));
  EXPECT_TRUE(std::isnan(table.Price(1)));
  EXPECT_TRUE(std::isinf(table.Concentration(1)));
}

TEST(SaveDrugDatabase, WritesWhatTheLoaderReads) {
  TempDir dir;
  const DrugTable written = MakeTable({{.slot = 7, .trade = "Seventh", .price = 12.3f}});
  ASSERT_FALSE(SaveDrugDatabase(dir / "QVB.Dll", written));
  // The whole table is written, not just the filled slot: 12000 records of 2227 bytes. This
  // includes the version record, so DbVersionOk holds after reading it back.
  EXPECT_EQ(std::filesystem::file_size(dir / "QVB.Dll"), 26724000u);
  DrugTable read;
  ASSERT_FALSE(LoadDrugDatabase(dir / "QVB.Dll", read));
  EXPECT_TRUE(read.DbVersionOk());
  EXPECT_EQ(read.Trimmed(7, Field::TradeName), "Seventh");
  EXPECT_EQ(read.PriceValue(7), 12.3);
}

// The search columns and ranks of a table read for searches are those that a
// table loaded for its records alone builds on first use, and the records are
// the same byte for byte: for a full file, files cut inside a record, one cut
// where a record ends, an empty one, one shorter than a record and one longer
// than 12000 records.
TEST(LoadDrugDatabase, ReadingForSearchesGivesTheSameTableAndColumns) {
  // kFileSlots whole records, the size of a complete file.
  const std::size_t full = static_cast<std::size_t>(kFileSlots) * kRecordSize;
  const std::pair<const char*, std::size_t> cases[] = {{"full", full},
                                                       {"cut early", 5 * kRecordSize + 40},
                                                       {"cut", 300 * kRecordSize + 1000},
                                                       {"cut where a record ends", 256 * kRecordSize},
                                                       {"empty", 0},
                                                       {"shorter than a record", 60},
                                                       {"oversized", full + 5000}};
  for (const auto& [what, size] : cases) {
    TempDir dir;
    WriteBytes(dir / "QVB.Dll", VariedFile(size));
    // Both tables start with no slots. Each load sizes them to kFileSlots, whatever the file's
    // length.
    DrugTable forRecords(0);
    DrugTable forSearch(0);
    ASSERT_FALSE(LoadDrugDatabase(dir / "QVB.Dll", forRecords, TableUse::Records)) << what;
    ASSERT_FALSE(LoadDrugDatabase(dir / "QVB.Dll", forSearch, TableUse::Search)) << what;
    ASSERT_EQ(forSearch.SlotCount(), kFileSlots) << what;
    // A Search load builds the index while loading, while a Records table builds it here, on its
    // first call to Index(). The loop checks that the two agree.
    const auto& built = forSearch.Index();
    const auto& later = forRecords.Index();
    // Slot 0 is included, so the slot that is never loaded must match as well.
    for (int slot = 0; slot <= kFileSlots; ++slot) {
      ASSERT_EQ(forSearch.Record(slot), forRecords.Record(slot)) << what << " slot " << slot;
      for (Field field : DrugTable::SearchIndex::kFoldedFields) {
        // Each folded column must equal Fold of the record's raw text, blanks included.
        ASSERT_EQ(built.Folded(field, slot), Fold(forSearch.Text(slot, field))) << what << " slot " << slot;
        ASSERT_EQ(later.Folded(field, slot), built.Folded(field, slot)) << what << " slot " << slot;
      }
    }
    // rank and slotAtRank must match entry for entry between the two builds.
    EXPECT_EQ(built.rank, later.rank) << what;
    EXPECT_EQ(built.slotAtRank, later.slotAtRank) << what;
    // The ranks follow the list order, equal names in slot order.
    for (int rank = 1; rank <= kFileSlots; ++rank) {
      const int before = built.slotAtRank[rank - 1];
      const int after = built.slotAtRank[rank];
      const int order = CompareShown(forSearch.Trimmed(before, Field::TradeName), forSearch.Trimmed(after, Field::TradeName));
      // Each pair of neighbouring ranks must be in shown-name order, with equal names ordered by
      // slot number.
      ASSERT_TRUE(order < 0 || (order == 0 && before < after)) << what << " rank " << rank;
    }
  }
}
