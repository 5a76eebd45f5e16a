// SPDX-License-Identifier: MIT
// compare and --details: the price columns on the command line, and the list
// outputs that stay as they were without --details.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/pricing/Equivalents.h"
#include "support/Fixture.h"
#include "support/TempDir.h"
#include "support/cli/CliRunner.h"

namespace qv::test {
namespace {

// Function-local statics build the folder once, on the first call. The `saved` lambda runs exactly
// once, and its value only serves to trigger that. The folder stays until the program exits.
const std::filesystem::path& PriceFolder() {
  static const TempDir folder;
  static const bool saved = [] {
    // Each drug defaults to Amoxicillin 500 mg tablets from the same company. Only slot 4 (250 mg)
    // and slot 5 (Ibuprofen) differ in the fields that compare groups by.
    auto tablets = [](int slot, std::string trade, float price, std::int16_t pack, std::string generic = "Amoxicillin",
                      float concentration = 500) {
      return FixtureDrug{.slot = slot, .trade = std::move(trade), .generic = std::move(generic), .company = "Nile",
                         .price = price, .packCount = pack, .packUnit = "tablet", .form = "Tablets",
                         .concentration = concentration, .concUnit = "mg", .pharmClass = "Penicillins"};
    };
    // Slot 6 has a pack count of 0, so it has no price per unit. Its company holds a tab, which
    // the --details test uses.
    FixtureDrug arabic = tablets(6, "\xc3\xe3\xe6\xed", 8, 0);  // "أموي" in code page 1256
    arabic.company = "Delta\tLabs";
    SaveDataFolder(folder.Path(), MakeTable({tablets(1, "Amoxil", 30, 20), tablets(2, "Emox", 12, 12),
                                             tablets(3, "Ospamox", 0, 10), tablets(4, "Amoxil 250", 5, 10,
                                                                                   "Amoxicillin", 250),
                                             tablets(5, "Brufen", 10, 20, "Ibuprofen", 500), arabic}));
    return true;
  }();
  (void)saved;
  return folder.Path();
}

// --db-dir goes last, and the command runs inside the test process.
CliResult RunPriced(std::vector<std::string> arguments) {
  arguments.insert(arguments.end(), {"--db-dir", PriceFolder().string()});
  return RunCliInProcess(arguments);
}

std::vector<std::string> With(std::vector<std::string> arguments, const std::vector<std::string>& options) {
  arguments.insert(arguments.end(), options.begin(), options.end());
  return arguments;
}

// Equivalents of slot 1 share its generic and strength, so slots 4 and 5 are left out. Per unit is
// price over pack: Amoxil is 30/20 = 1.500 and Emox is 12/12 = 1.000. Emox against Amoxil is
// (1.0/1.5 − 1)·100 = −33.3. The shown order puts priced rows by unit price first, then the row
// with no pack count, then the row with no price.
TEST(CompareCommand, TableCsvAndJson) {
  const CliResult table = RunPriced({"compare", "1"});
  EXPECT_EQ(table.exitCode, 0) << table.err;
  EXPECT_EQ(table.out,
            "Slot  Trade name  Strength  Form     Pack       Price       Per unit  vs 1 %\n"
            "   2  Emox        500mg     Tablets  12 tablet  12.00          1.000   -33.3\n"
            "   1  Amoxil      500mg     Tablets  20 tablet  30.00          1.500     0.0\n"
            "   6  أموي        500mg     Tablets  0 tablet    8.00  no pack count\n"
            "   3  Ospamox     500mg     Tablets  10 tablet              no price\n");

  // CSV quotes every field and ends lines with CR LF. With slot 2 as the base, Amoxil is 1.5/1.0 →
  // +50.0, and rows without a unit price have an empty percent field.
  const CliResult csv = RunPriced({"compare", "2", "--csv"});
  EXPECT_EQ(csv.exitCode, 0) << csv.err;
  EXPECT_EQ(csv.out,
            "\"Slot\",\"Trade name\",\"Strength\",\"Form\",\"Pack\",\"Price\",\"Per unit\",\"vs 2 %\"\r\n"
            "\"2\",\"Emox\",\"500mg\",\"Tablets\",\"12 tablet\",\"12.00\",\"1.000\",\"0.0\"\r\n"
            "\"1\",\"Amoxil\",\"500mg\",\"Tablets\",\"20 tablet\",\"30.00\",\"1.500\",\"+50.0\"\r\n"
            "\"6\",\"أموي\",\"500mg\",\"Tablets\",\"0 tablet\",\"8.00\",\"no pack count\",\"\"\r\n"
            "\"3\",\"Ospamox\",\"500mg\",\"Tablets\",\"10 tablet\",\"\",\"no price\",\"\"\r\n");

  // JSON uses null where the table shows a problem, and adds a "problem" text. It also gives the
  // family of the form, which the table does not show.
  const CliResult json = RunPriced({"compare", "1", "--json"});
  EXPECT_EQ(json.exitCode, 0) << json.err;
  const nlohmann::json rows = nlohmann::json::parse(json.out);
  ASSERT_EQ(rows.size(), 4u);
  const nlohmann::json& emox = rows[0];
  EXPECT_EQ(emox["slot"].get<int>(), 2);
  EXPECT_EQ(emox["family"].get<std::string>(), "Oral Solid");
  EXPECT_DOUBLE_EQ(emox["unitPrice"].get<double>(), 1.0);
  EXPECT_DOUBLE_EQ(emox["vsPercent"].get<double>(), -33.3);
  const nlohmann::json& ospamox = rows[3];
  EXPECT_TRUE(ospamox["price"].is_null());
  EXPECT_TRUE(ospamox["unitPrice"].is_null());
  EXPECT_TRUE(ospamox["vsPercent"].is_null());
  EXPECT_EQ(ospamox["problem"].get<std::string>(), "no price");
}

TEST(CompareCommand, LonelyDrugsAndErrors) {
  // A drug with no equivalent is listed alone and compared with itself, giving 0.0.
  EXPECT_EQ(RunPriced({"compare", "5"}).out,
            "Slot  Trade name  Strength  Form     Pack       Price  Per unit  vs 5 %\n"
            "   5  Brufen      500mg     Tablets  20 tablet  10.00     0.500     0.0\n");
  // The empty slot has no international name: only itself.
  EXPECT_EQ(Lines(RunPriced({"compare", "0"}).out).size(), 2u);
  // Refused cases: two output forms at once, a slot past 12000, a non-number, and a missing slot.
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"compare", "1", "--csv", "--json"}, {"compare", "12001"}, {"compare", "x"}, {"compare"}}) {
    const CliResult result = RunPriced(arguments);
    EXPECT_EQ(result.exitCode, 2) << arguments.back();
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err, "");
  }
}

// On the sample database, the printed slots must match ListEquivalents in both content and order.
TEST(CompareCommand, TheSampleDatabaseAgreesWithTheCore) {
  const DrugTable drugs = LoadDrugs(SampleDataFolder());
  for (int slot : {1664, 1, 2000}) {
    const CliResult result =
        RunCliInProcess({"compare", std::to_string(slot), "--json", "--db-dir", SampleDataFolder().string()});
    const nlohmann::json rows = nlohmann::json::parse(result.out);
    std::vector<int> printed;
    for (const auto& row : rows) printed.push_back(row["slot"].get<int>());
    std::vector<int> expected;
    for (const auto& row : ListEquivalents(drugs, slot)) expected.push_back(row.slot);
    EXPECT_EQ(printed, expected) << slot;
  }
}

// Each list command with --details prints, line for line, what --slots
// prints followed by the price columns; without it, nothing changes.
TEST(DetailsOption, EveryListCommand) {
  // Each command matches at least one drug in this folder, so the ASSERT below is not met by an
  // empty list.
  const std::vector<std::vector<std::string>> commands = {
      {"search", "generic", "amox"},
      {"price-range", "5", "30"},
      {"alternatives", "similars", "1"},
      {"class-drugs", "Penicillins", "1"},
  };
  for (const auto& command : commands) {
    const CliResult withSlots = RunPriced(With(command, {"--slots"}));
    const CliResult details = RunPriced(With(command, {"--details"}));
    ASSERT_EQ(details.exitCode, 0) << command[0] << ": " << details.err;
    const auto slotLines = Lines(withSlots.out);
    const auto detailLines = Lines(details.out);
    ASSERT_FALSE(slotLines.empty()) << command[0];
    ASSERT_EQ(detailLines.size(), slotLines.size()) << command[0];
    for (std::size_t i = 0; i < slotLines.size(); ++i) {
      // rfind at position 0 is a starts-with test: each detail line must begin with the --slots
      // line for the same row, followed by a tab.
      EXPECT_EQ(detailLines[i].rfind(slotLines[i] + "\t", 0), 0u) << detailLines[i];
      // Seven tabs give eight fields: slot, name, strength, form, pack, price, per unit and
      // company.
      EXPECT_EQ(std::count(detailLines[i].begin(), detailLines[i].end(), '\t'), 7) << detailLines[i];
    }
    const CliResult json = RunPriced(With(command, {"--details", "--json"}));
    const nlohmann::json objects = nlohmann::json::parse(json.out);
    ASSERT_EQ(objects.size(), slotLines.size()) << command[0];
    for (const char* key : {"slot", "name", "generic", "strength", "form", "family", "packCount", "packUnit", "price",
                            "unitPrice", "company"}) {
      EXPECT_TRUE(objects[0].contains(key)) << command[0] << " " << key;
    }
  }
  // Per unit is 30/20 = 1.500 and 5/10 = 0.500. A drug without a price leaves the price field
  // empty and says "no price" in the per-unit field.
  EXPECT_EQ(RunPriced({"search", "trade", "amox", "--details"}).out,
            "1\tAmoxil\t500mg\tTablets\t20 tablet\t30.00\t1.500\tNile\n"
            "4\tAmoxil 250\t250mg\tTablets\t10 tablet\t5.00\t0.500\tNile\n"
            "3\tOspamox\t500mg\tTablets\t10 tablet\t\tno price\tNile\n");
  // A tab inside a stored text would split the line: it is printed as a blank.
  EXPECT_EQ(RunPriced({"search", "company", "delta", "--details"}).out,
            "6\tأموي\t500mg\tTablets\t0 tablet\t8.00\tno pack count\tDelta Labs\n");
  // Without --details, the plain and JSON forms stay as they were. The JSON objects hold only name
  // and slot, with the keys in alphabetical order.
  EXPECT_EQ(RunPriced({"search", "trade", "amox"}).out, "Amoxil\nAmoxil 250\nOspamox\n");
  EXPECT_EQ(RunPriced({"search", "trade", "amox", "--json"}).out,
            "[{\"name\":\"Amoxil\",\"slot\":1},{\"name\":\"Amoxil 250\",\"slot\":4},{\"name\":\"Ospamox\",\"slot\":3}]\n");
}

}  // namespace
}  // namespace qv::test
