// SPDX-License-Identifier: MIT
// import: what it writes, what it refuses, and that a refusal writes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/data/DataFiles.h"
#include "core/data/DrugRecord.h"
#include "support/ReleaseFixtures.h"
#include "support/TempDir.h"
#include "support/cli/CliRunner.h"

namespace qv::test {
namespace {

// Each test gets its own temporary folder: the CSV inputs are written into it, and import writes
// into its "out" subfolder.
class ImportTest : public ::testing::Test {
 protected:
  // Overwrites drugs.csv with the given text and runs import in process with --drugs and --out,
  // then any extra arguments in order.
  CliResult Import(const std::string& drugsCsv, const std::vector<std::string>& extra = {}) {
    WriteBytes(dir_ / "drugs.csv", drugsCsv);
    std::vector<std::string> arguments = {"import", "--drugs", (dir_ / "drugs.csv").string(), "--out", Out().string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return RunCliInProcess(arguments);
  }
  // The drug input is one valid row, so any refusal from this import comes from the class CSV.
  CliResult ImportClasses(const std::string& classesCsv) {
    WriteBytes(dir_ / "classes.csv", classesCsv);
    return Import("TradeName\r\nAspirin\r\n", {"--classes", (dir_ / "classes.csv").string()});
  }
  std::filesystem::path Out() const { return dir_ / "out"; }
  // Slots are 1-based, so slot s starts at byte (s-1)*kRecordSize: slot 1 at 0, slot 2 at
  // kRecordSize. The whole file is read on each call.
  std::string StoredRecord(int slot) const {
    return ReadBytes(Out() / kDrugFileName).substr(static_cast<std::size_t>(slot - 1) * kRecordSize, kRecordSize);
  }

  TempDir dir_;
};

TEST_F(ImportTest, WritesCompleteFilesWithTheVersionRecordAndEmptySlots) {
  const CliResult result = Import("TradeName,Price\r\nAspirin,10\r\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  // The drug file always holds 12000 records and the class file 2000 entries of 600 bytes, however
  // few rows the CSV has.
  EXPECT_EQ(std::filesystem::file_size(Out() / kDrugFileName), 12000u * kRecordSize);
  EXPECT_EQ(std::filesystem::file_size(Out() / kClassFileName), 2000u * 600);

  const DrugTable table = LoadDrugs(Out());
  EXPECT_TRUE(table.DbVersionOk());
  // Without --version, import writes 1411 into the Concentration field of the version record,
  // which DbVersionOk then accepts.
  EXPECT_EQ(table.Concentration(kVersionSlot), 1411.0f);
  EXPECT_EQ(table.Trimmed(kVersionSlot, Field::TradeName), "");
  // The version record's stored price is 0, with no slot offset added.
  EXPECT_EQ(ReadFloat32(StoredRecord(kVersionSlot).data() + Info(Field::Price).offset), 0.0f);
  // An unused slot is the empty record: blank texts, zero numbers, stored price 0.
  const DrugTable blank(0);
  // Both the first free slot and the last data slot, 11999, must equal the record that an empty
  // table gives.
  EXPECT_EQ(StoredRecord(2), blank.Record(0));
  EXPECT_EQ(StoredRecord(11999), blank.Record(0));
  // Without --classes the class list is written empty.
  EXPECT_EQ(ReadBytes(Out() / kClassFileName), std::string(2000 * 600, ' '));
}

TEST_F(ImportTest, StoresThePriceWithTheSlotsOffset) {
  // Offsets: slot 1 -> 1, slot 10 -> 0.5, slot 25 -> 3.5, slot 1664 -> 2.5, slot 11999 -> 5.
  const CliResult result = Import(
      "Slot,TradeName,Price\r\n1,A1,10\r\n10,A10,25.5\r\n25,A25,12.3\r\n1664,A1664,50\r\n11999,A11999,-5\r\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const int priceAt = Info(Field::Price).offset;
  // The given price plus the slot's offset: 10 + 1 = 11.
  EXPECT_EQ(ReadFloat32(StoredRecord(1).data() + priceAt), 11.0f);
  // 25.5 + 0.5 = 26.
  EXPECT_EQ(ReadFloat32(StoredRecord(10).data() + priceAt), 26.0f);
  // The expected bytes are 12.3 rounded to float, plus 3.5 added in double, then rounded once more
  // to float.
  EXPECT_EQ(ReadFloat32(StoredRecord(25).data() + priceAt), static_cast<float>(double(12.3f) + 3.5));
  // 50 + 2.5 = 52.5.
  EXPECT_EQ(ReadFloat32(StoredRecord(1664).data() + priceAt), 52.5f);
  // -5 + 5 = 0, so a negative price can be stored as zero.
  EXPECT_EQ(ReadFloat32(StoredRecord(11999).data() + priceAt), 0.0f);
  const DrugTable table = LoadDrugs(Out());
  // Price reads back the price as given, 12.3f, not the stored sum.
  EXPECT_EQ(table.Price(25), 12.3f);
}

TEST_F(ImportTest, RowsWithoutSlotTakeTheNextSlotNoRowNames) {
  // Slot 2 is named by a later row, so the rows without a slot skip it.
  const CliResult result = Import("TradeName,Slot\r\nFirst,\r\nSecond,\r\nNamed,2\r\nThird,\r\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const DrugTable table = LoadDrugs(Out());
  // First takes slot 1, slot 2 is held for Named, so Second moves to 3 and Third to 4.
  EXPECT_EQ(table.Trimmed(1, Field::TradeName), "First");
  EXPECT_EQ(table.Trimmed(2, Field::TradeName), "Named");
  EXPECT_EQ(table.Trimmed(3, Field::TradeName), "Second");
  EXPECT_EQ(table.Trimmed(4, Field::TradeName), "Third");
}

TEST_F(ImportTest, ReadsColumnsInAnyOrderAndKeepsTextsAsGiven) {
  const std::string arabicCompany = "\xd8\xb4\xd8\xb1\xd9\x83\xd8\xa9";  // "شركة"
  // The quoted TradeName keeps its leading blanks and its comma, with each doubled quote read as
  // one; the quoted CR LF in InfoText stays inside the field and does not end the row.
  const CliResult result = Import(
      "PackCount,Concentration,TradeName,InfoText,Company,Reserved2,Reserved3\r\n"
      "20,0.25,\"  Lead, \"\"quoted\"\"\",\"line 1\r\nline 2\"," + arabicCompany + ",-1,abcde\r\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const DrugTable table = LoadDrugs(Out());
  // Text gives the field padded with blanks to its width, so only the first 20 bytes are compared.
  EXPECT_EQ(table.Text(1, Field::TradeName).substr(0, 20), "  Lead, \"quoted\"    ");
  EXPECT_EQ(table.Trimmed(1, Field::InfoText), "line 1\r\nline 2");
  EXPECT_EQ(table.Trimmed(1, Field::Company), "\xD4\xD1\xDF\xC9");  // code page 1256
  EXPECT_EQ(table.Int16(1, Field::PackCount), 20);
  EXPECT_EQ(table.Concentration(1), 0.25f);
  // A 64-bit field keeps a negative value.
  EXPECT_EQ(table.Raw64(1, Field::Reserved2), -1);
  // Text with no padding shows that Reserved3 is 5 bytes wide; the TooLongArabic case below
  // refuses 6.
  EXPECT_EQ(table.Text(1, Field::Reserved3), "abcde");
  // Columns left out are blank or 0.
  EXPECT_EQ(table.Text(1, Field::GenericName), std::string(100, ' '));
  EXPECT_EQ(table.Int16(1, Field::RegDetailNumber), 0);
}

TEST_F(ImportTest, TakesOptionsAnywhereAndNumbersWithBlanksAround) {
  // The blanks around 7 and 20 are dropped, and a price of only blanks is taken as given; exit
  // code 0 proves both.
  WriteBytes(dir_ / "drugs.csv", "Slot,TradeName,PackCount,Price\r\n 7 ,Seven, 20 ,  \r\n");
  const CliResult result =
      RunCli({"--out", Out().string(), "import", "--drugs=" + (dir_ / "drugs.csv").string(), "--version", "1411"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const DrugTable table = LoadDrugs(Out());
  EXPECT_EQ(table.Trimmed(7, Field::TradeName), "Seven");
  EXPECT_EQ(table.Int16(7, Field::PackCount), 20);
  // A tab is not a blank: the price is refused.
  WriteBytes(dir_ / "drugs.csv", "TradeName,Price\r\nA,\t5\r\n");
  const CliResult tab = RunCli({"import", "--drugs", (dir_ / "drugs.csv").string(), "--out", Out().string()});
  EXPECT_EQ(tab.exitCode, 2);
  // The tab stays in the quoted value of the message.
  EXPECT_NE(tab.err.find("row 2: Price: \"\t5\" is not a number"), std::string::npos) << tab.err;
}

TEST_F(ImportTest, AcceptsTextsThatFillTheirFieldExactly) {
  // 100 Arabic letters are 200 bytes of UTF-8 but 100 bytes in the file.
  std::string arabic;
  // Each letter is two bytes of UTF-8 but a single byte in the file, so 100 letters fill
  // GenericName exactly.
  for (int i = 0; i < 100; ++i) arabic += "\xd8\xa7";
  // 1000 bytes fill InfoText exactly.
  const CliResult result = Import("TradeName,GenericName,InfoText\r\n" + std::string(100, 'a') + "," + arabic + "," +
                                  std::string(1000, 'i') + "\r\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const DrugTable table = LoadDrugs(Out());
  EXPECT_EQ(table.Text(1, Field::TradeName), std::string(100, 'a'));
  EXPECT_EQ(table.Text(1, Field::GenericName), std::string(100, '\xC7'));
}

// A CSV that import must refuse, and the text stderr must contain.
struct RefusedImport {
  const char* what;
  std::string csv;
  std::string expected;  // in stderr, after the file name
};

// Lets gtest print a case by its name rather than by its CSV bytes.
void PrintTo(const RefusedImport& refused, std::ostream* out) { *out << refused.what; }

// Reuses the ImportTest fixture, so each case gets a folder of its own.
class ImportRefusalTest : public ImportTest, public ::testing::WithParamInterface<RefusedImport> {};

TEST_P(ImportRefusalTest, NamesTheRowAndReasonAndWritesNothing) {
  // Files already in the folder must survive untouched; import never reads them.
  std::filesystem::create_directories(Out());
  WriteBytes(Out() / kDrugFileName, "old drugs");
  WriteBytes(Out() / kClassFileName, "old classes");

  const CliResult result = Import(GetParam().csv);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  // The expected text must follow "drugs.csv: ", so the message names the input file.
  EXPECT_NE(result.err.find("drugs.csv: " + GetParam().expected), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("nothing written"), std::string::npos) << result.err;
  EXPECT_EQ(ReadBytes(Out() / kDrugFileName), "old drugs");
  EXPECT_EQ(ReadBytes(Out() / kClassFileName), "old classes");
}

// Row numbers count CSV records with the header as row 1. In the last case the quoted InfoText
// spans three lines but is one row, so row C is row 4, not 6.
INSTANTIATE_TEST_SUITE_P(
    Rows, ImportRefusalTest,
    ::testing::Values(
        RefusedImport{"TooLongText", "TradeName\r\nok\r\n" + std::string(101, 'a') + "\r\n",
                      "row 3: TradeName: is 101 bytes long in code page 1256; the field holds 100"},
        RefusedImport{"TooLongArabic", "Reserved3\r\n\xd8\xa7\xd8\xa7\xd8\xa7\xd8\xa7\xd8\xa7\xd8\xa7\r\n",
                      "row 2: Reserved3: is 6 bytes long"},
        RefusedImport{"TooLongInfo", "InfoText\r\n" + std::string(1001, 'i') + "\r\n",
                      "row 2: InfoText: is 1001 bytes"},
        RefusedImport{"OutsideCodePage", "TradeName\r\nAspirin \xe4\xb8\xad\r\n",
                      "row 2: TradeName: character U+4E2D \"\xe4\xb8\xad\" is not in code page 1256"},
        RefusedImport{"InvalidUtf8", "TradeName\r\nAsp\xffirin\r\n", "row 2: TradeName: is not valid UTF-8"},
        RefusedImport{"SlotZero", "Slot,TradeName\r\n0,A\r\n", "row 2: Slot: slot 0 is outside 1 to 11999"},
        RefusedImport{"SlotPastTheVersionRecord", "Slot,TradeName\r\n12001,A\r\n",
                      "row 2: Slot: slot 12001 is outside 1 to 11999"},
        RefusedImport{"SlotNotANumber", "Slot,TradeName\r\nfive,A\r\n", "row 2: Slot: \"five\" is not a whole number"},
        RefusedImport{"DuplicateSlot", "Slot,TradeName\r\n5,A\r\n6,B\r\n5,C\r\n",
                      "row 4: slot 5 is already the slot of row 2"},
        RefusedImport{"PriceWithComma", "TradeName,Price\r\nA,\"12,5\"\r\n", "row 2: Price: \"12,5\" is not a number"},
        RefusedImport{"PriceNotFinite", "TradeName,Price\r\nA,inf\r\n", "row 2: Price: \"inf\" is not a finite number"},
        RefusedImport{"ConcentrationTooLarge", "Concentration\r\n1e39\r\n",
                      "row 2: Concentration: \"1e39\" is out of range"},
        RefusedImport{"Int16TooLarge", "PackCount\r\n32768\r\n", "row 2: PackCount: 32768 does not fit 16 bits"},
        RefusedImport{"Int16TooSmall", "RegDetailNumber\r\n-32769\r\n",
                      "row 2: RegDetailNumber: -32769 does not fit 16 bits"},
        RefusedImport{"Int16Fraction", "Reserved1\r\n1.5\r\n", "row 2: Reserved1: \"1.5\" is not a whole number"},
        RefusedImport{"Int64TooLarge", "Reserved2\r\n9223372036854775808\r\n",
                      "row 2: Reserved2: \"9223372036854775808\" is out of range"},
        RefusedImport{"FieldCount", "TradeName,Price\r\nA,1,extra\r\n",
                      "row 2: has 3 fields; the header names 2 columns"},
        RefusedImport{"UnknownColumn", "TradeName,Prize\r\nA,1\r\n", "row 1: unknown column \"Prize\""},
        RefusedImport{"RepeatedColumn", "TradeName,TradeName\r\nA,B\r\n", "row 1: column \"TradeName\" appears twice"},
        RefusedImport{"RowNumbersCountRecordsNotLines", "TradeName,InfoText\r\nA,\"1\r\n2\r\n3\"\r\nB,x\r\nC,\xff\r\n",
                      "row 4: InfoText: is not valid UTF-8"}),
    [](const ::testing::TestParamInfo<RefusedImport>& test) { return test.param.what; });

// Every bad row is reported, not only the first; row 3 is sound and must not be named, and the out
// folder is never made.
TEST_F(ImportTest, ListsEveryRefusedRow) {
  const CliResult result = Import("TradeName,PackCount\r\nA,x\r\nB,1\r\nC,y\r\n");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("row 2: PackCount"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("row 4: PackCount"), std::string::npos) << result.err;
  EXPECT_EQ(result.err.find("row 3"), std::string::npos) << result.err;
  EXPECT_FALSE(std::filesystem::exists(Out()));
}

// 12000 rows without a slot: the first 11999 fill slots 1 to 11999, and the last data row, CSV row
// 12001 with the header counted, finds no slot.
TEST_F(ImportTest, RefusesRowsBeyondTheLastFreeSlot) {
  std::string csv = "TradeName\r\n";
  for (int i = 0; i < 12000; ++i) csv += "N" + std::to_string(i) + "\r\n";
  const CliResult result = Import(csv);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("row 12001: no free slot is left"), std::string::npos) << result.err;
  EXPECT_FALSE(std::filesystem::exists(Out()));
}

// A drug file that is broken as a whole, and the text stderr must contain.
struct BadFile {
  const char* what;
  std::string bytes;
  std::string expected;
};

void PrintTo(const BadFile& file, std::ostream* out) { *out << file.what; }

class ImportBadFileTest : public ImportTest, public ::testing::WithParamInterface<BadFile> {};

// The out folder must not even be created.
TEST_P(ImportBadFileTest, NamesTheFileAndWritesNothing) {
  const CliResult result = Import(GetParam().bytes);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("drugs.csv: " + GetParam().expected), std::string::npos) << result.err;
  EXPECT_FALSE(std::filesystem::exists(Out()));
}

// No bytes and only line breaks both count as empty. The binary garbage already fails on row 1.
INSTANTIATE_TEST_SUITE_P(
    Files, ImportBadFileTest,
    ::testing::Values(BadFile{"Empty", "", "is empty"}, BadFile{"OnlyLineBreaks", "\r\n\r\n", "is empty"},
                      BadFile{"StrayQuote", "TradeName\r\nAs\"pirin\r\n", "row 2 is not well-formed CSV"},
                      BadFile{"TextAfterClosingQuote", "TradeName\r\n\"A\"x\r\n", "row 2 is not well-formed CSV"},
                      BadFile{"UnterminatedQuote", "TradeName\r\n\"Aspirin\r\n", "row 2 is not well-formed CSV"},
                      BadFile{"BinaryGarbage", std::string("\0\x01\x02\"\xff", 5), "row 1 is not well-formed CSV"}),
    [](const ::testing::TestParamInfo<BadFile>& test) { return test.param.what; });

// A missing input file is named with "no such file".
TEST_F(ImportTest, NamesAMissingOrFolderInput) {
  CliResult result = RunCli({"import", "--drugs", (dir_ / "none.csv").string(), "--out", Out().string()});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find((dir_ / "none.csv").string() + ": no such file"), std::string::npos) << result.err;

  // The fixture folder itself is given as the drugs file.
  result = RunCli({"import", "--drugs", dir_.Path().string(), "--out", Out().string()});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("is a folder"), std::string::npos) << result.err;
  // Neither failed import may create the out folder.
  EXPECT_FALSE(std::filesystem::exists(Out()));
}

TEST_F(ImportTest, NeedsItsFilesNamed) {
  // A missing --drugs, a missing --out and an empty --drugs value are all refused in the same way.
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"import", "--out", Out().string()}, {"import", "--drugs", "x.csv"}, {"import", "--drugs", "", "--out", "o"}}) {
    const CliResult result = RunCli(arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("import needs --"), std::string::npos) << result.err;
  }
}

// The class list cannot replace a folder that stands in its place: refused
// before anything is written, so the drug database, which could be
// replaced, is left as it was too.
TEST_F(ImportTest, FailedSecondFileLeavesTheFirstAsItWas) {
  // A first import creates both data files.
  ASSERT_EQ(Import("TradeName\r\nOld\r\n").exitCode, 0);
  const std::string before = ReadBytes(Out() / kDrugFileName);
  std::filesystem::remove(Out() / kClassFileName);
  // A folder that is not empty stands in place of the class file, so it cannot be replaced by a
  // file.
  std::filesystem::create_directories(Out() / kClassFileName / "inside");

  const CliResult result = Import("TradeName\r\nNew\r\n");
  EXPECT_EQ(result.exitCode, 2);
  // The whole stderr is compared: one line naming the folder, with no other output.
  EXPECT_EQ(result.err, "qorvanta-cli: " + (Out() / kClassFileName).string() +
                            ": is a folder, not a regular file to replace; nothing was written\n");
  // The drug file could have been replaced, but is left as it was because the check comes before
  // any write.
  EXPECT_EQ(ReadBytes(Out() / kDrugFileName), before);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(Out())) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  // Only the two data names remain, so no temporary file is left in the folder.
  EXPECT_EQ(left, (std::vector<std::string>{kDrugFileName, kClassFileName})) << "nothing of ours left behind";
}

// The folder is replaced as a whole, so a folder holding anything but the
// two data files is refused, named, and left exactly as it is.
TEST_F(ImportTest, AFolderHoldingOtherFilesIsRefusedAndLeftAsItIs) {
  ASSERT_EQ(Import("TradeName\r\nOld\r\n").exitCode, 0);
  // A file that is not a data file makes the folder one import must not replace.
  WriteBytes(Out() / "notes.txt", "mine");
  // A snapshot of the whole tree, taken before the refused import.
  const auto before = TreeOf(dir_.Path());
  const CliResult result = Import("TradeName\r\nNew\r\n");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(
      result.err.find((Out() / "notes.txt").filename().string() + ", which is not a data file; move it away first"),
      std::string::npos)
      << result.err;
  auto after = TreeOf(dir_.Path());
  // Import writes drugs.csv again with new text on each call, so it is taken out of both
  // snapshots.
  after.erase((dir_ / "drugs.csv").string());  // the input each import writes
  auto expected = before;
  expected.erase((dir_ / "drugs.csv").string());
  EXPECT_EQ(after, expected);
}

TEST_F(ImportTest, WritesTheVersionGiven) {
  // A version the program cannot read would make a database it then refuses.
  const CliResult unreadable = Import("TradeName\r\nA\r\n", {"--version", "1410"});
  // A version such as 1410 is refused before writing, so no QVB.Dll appears.
  EXPECT_EQ(unreadable.exitCode, 2);
  EXPECT_NE(unreadable.err.find("--version 1410 is not a database version this program reads"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Out() / "QVB.Dll"));
  // 1411 is accepted, written to the version record, and read back as valid.
  ASSERT_EQ(Import("TradeName\r\nA\r\n", {"--version", "1411"}).exitCode, 0);
  EXPECT_EQ(LoadDrugs(Out()).Concentration(kVersionSlot), 1411.0f);
  EXPECT_TRUE(LoadDrugs(Out()).DbVersionOk());

  // A version that is not a number is refused, and the message names the option.
  const CliResult bad = Import("TradeName\r\nA\r\n", {"--version", "new"});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.err.find("--version"), std::string::npos) << bad.err;
}

TEST_F(ImportTest, WritesTheClassList) {
  // Row 1 has no Slot and row 2 names slot 1, so row 1 takes the next free slot, 2, as with drug
  // rows. Columns come in any order.
  const CliResult result = ImportClasses(
      "ListText5,Slot,ListText1\r\nAntibiotics.Penicillins,,one\r\n\xd9\x85\xd8\xb6\xd8\xa7\xd8\xaf,1,\r\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const ClassTable classes = LoadClasses(Out());
  EXPECT_EQ(classes.ClassText(1), "\xE3\xD6\xC7\xCF");  // "مضاد" in code page 1256
  EXPECT_EQ(classes.ClassText(2), "Antibiotics.Penicillins");
  // ListText1 is padded with 97 blanks to its 100 bytes.
  EXPECT_EQ(classes.ListText(2, 1), "one" + std::string(97, ' '));
  // Slot 3 is unused and reads empty.
  EXPECT_EQ(classes.ClassText(3), "");
}

TEST_F(ImportTest, RefusesBadClassRows) {
  struct Case {
    std::string csv, expected;
  };
  // ListText5 is the one required column, class slots run 1 to 2000, and ListText5 holds 100
  // bytes.
  for (const Case& c : std::vector<Case>{
           {"ListText1\r\nx\r\n", "classes.csv: row 1: there is no ListText5 column"},
           {"Slot,ListText5\r\n2001,A\r\n", "classes.csv: row 2: Slot: slot 2001 is outside 1 to 2000"},
           {"ListText5,ListText7\r\nA,B\r\n", "classes.csv: row 1: unknown column \"ListText7\""},
           {"ListText5\r\n" + std::string(101, 'c') + "\r\n", "classes.csv: row 2: ListText5: is 101 bytes"}}) {
    const CliResult result = ImportClasses(c.csv);
    EXPECT_EQ(result.exitCode, 2) << c.csv;
    EXPECT_NE(result.err.find(c.expected), std::string::npos) << result.err;
    // A refused class CSV leaves no out folder at all, so the drug file is not written either.
    EXPECT_FALSE(std::filesystem::exists(Out())) << "the drug file must not be written either";
  }
}

}  // namespace
}  // namespace qv::test
