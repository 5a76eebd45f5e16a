// SPDX-License-Identifier: MIT
// The CSV importer of qorvanta-cli with a CSV file that is anything at all:
// it is read, then imported both as a drug table and as a class list, each
// of as many slots as the file has rows. A file
// that cannot be read gives a message that names it; a refused row names
// its row; a table that is accepted exports to CSV that imports again, with
// no refusal, into the same records.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "ClassCsv.h"
#include "CsvFile.h"
#include "DrugCsv.h"
#include "FuzzSupport.h"
#include "core/os/PathText.h"

namespace {

using namespace qv;
using namespace qv::csv;

std::filesystem::path ScratchCsv(std::string_view name, std::string_view bytes) {
  return fuzz::WriteScratchFile(name, bytes);
}

void CheckRefusals(const CsvTable& csv, const std::vector<Refusal>& refusals) {
  const int lastRow = csv.rows.empty() ? 1 : csv.rows.back().number;
  for (const auto& refusal : refusals) {
    FUZZ_CHECK(refusal.row >= 1 && refusal.row <= lastRow);
    FUZZ_CHECK(!refusal.reason.empty());
  }
}

CsvTable ReadExported(std::string_view bytes) {
  CsvRead read = ReadCsvFile(ScratchCsv("exported.csv", bytes));
  if (read.error) fuzz::Fail("exported CSV reads back", __FILE__, __LINE__);
  return std::move(read.table);
}

bool SameFloat(const char* a, const char* b) {
  float x, y;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  return std::memcmp(a, b, sizeof x) == 0 || (std::isnan(x) && std::isnan(y));
}

// Every field but the price, which the CSV holds as shown: the price offset
// added and taken off again in single precision may move it by a rounding.
void CheckSameRecords(const DrugTable& a, const DrugTable& b) {
  FUZZ_CHECK(a.SlotCount() == b.SlotCount());
  for (int slot = 1; slot <= a.SlotCount(); ++slot) {
    for (const auto& field : kDrugFields) {
      if (field.field == Field::Price) continue;
      const char* x = a.Record(slot).data() + field.offset;
      const char* y = b.Record(slot).data() + field.offset;
      FUZZ_CHECK(field.type == FieldType::Float32 ? SameFloat(x, y) : std::memcmp(x, y, field.width) == 0);
    }
  }
}

int SlotsFor(const CsvTable& csv) { return std::max<int>(1, static_cast<int>(csv.rows.size())); }

void ImportDrugs(const CsvTable& csv) {
  const int slotCount = std::min(SlotsFor(csv), kFileSlots);
  const DrugImport imported = DrugTableFromCsv(csv, kDatabaseVersion, slotCount);
  CheckRefusals(csv, imported.refusals);
  if (!imported.refusals.empty()) return;
  const DrugImport again =
      DrugTableFromCsv(ReadExported(DrugTableToCsv(imported.table).Bytes()), kDatabaseVersion, slotCount);
  FUZZ_CHECK(again.refusals.empty());
  CheckSameRecords(imported.table, again.table);
}

void ImportClasses(const CsvTable& csv) {
  const int slotCount = std::min(SlotsFor(csv), kClassSlots);
  const ClassImport imported = ClassTableFromCsv(csv, slotCount);
  CheckRefusals(csv, imported.refusals);
  if (!imported.refusals.empty()) return;
  const ClassImport again = ClassTableFromCsv(ReadExported(ClassTableToCsv(imported.table).Bytes()), slotCount);
  FUZZ_CHECK(again.refusals.empty());
  for (int slot = 1; slot <= slotCount; ++slot) {
    for (int k = 1; k <= kClassTextsPerRecord; ++k) FUZZ_CHECK(imported.table.ListText(slot, k) == again.table.ListText(slot, k));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path path = ScratchCsv("import.csv", fuzz::AsText(data, size));
  const CsvRead read = ReadCsvFile(path);
  if (read.error) {
    FUZZ_CHECK(read.error->starts_with(PathText(path) + ": "));
    return 0;
  }
  ImportDrugs(read.table);
  ImportClasses(read.table);
  return 0;
}
