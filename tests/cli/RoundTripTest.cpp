// SPDX-License-Identifier: MIT
// export, and import(export(x)) giving x again byte for byte.

#include <gtest/gtest.h>

#include <cstring>

#include "core/data/DataFiles.h"
#include "core/data/DrugRecord.h"
#include "support/Fixture.h"
#include "support/TempDir.h"
#include "support/cli/CliRunner.h"

namespace qv::test {
namespace {

// Exports `folder` and imports the CSV into `again`.
void ExportAndImport(const std::filesystem::path& folder, const TempDir& work, const std::filesystem::path& again) {
  // Export writes both CSVs into `work`, and import reads those same two paths back, so the second
  // run sees exactly what the first one wrote. A successful export prints nothing on stdout.
  const CliResult exported = RunCliInProcess({"export", "--db-dir", folder.string(), "--drugs",
                                              (work / "d.csv").string(), "--classes", (work / "c.csv").string()});
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(exported.out, "");
  const CliResult imported = RunCliInProcess({"import", "--drugs", (work / "d.csv").string(), "--classes",
                                              (work / "c.csv").string(), "--out", again.string()});
  ASSERT_EQ(imported.exitCode, 0) << imported.err;
}

// Compares the drug file and the class file of two data folders: first their sizes, then
// fixed-size records in order, stopping at the first record that differs.
void ExpectSameFiles(const std::filesystem::path& a, const std::filesystem::path& b) {
  for (const char* name : {kDrugFileName, kClassFileName}) {
    const std::string left = ReadBytes(a / name);
    const std::string right = ReadBytes(b / name);
    // The sizes must match first, because compare throws std::out_of_range once `at` passes the
    // end of the shorter string.
    ASSERT_EQ(left.size(), right.size()) << name;
    // Compare record by record, so a failure names the slot.
    const std::size_t record = name == std::string(kDrugFileName) ? kRecordSize : kClassRecordSize;
    for (std::size_t at = 0; at < left.size(); at += record) {
      // The message gives a 1-based record number: at = 2 * record reports "record 3".
      ASSERT_EQ(left.compare(at, record, right, at, record), 0) << name << " record " << at / record + 1;
    }
  }
}

// The sample database is exported and imported again, and each byte must come back.
TEST(RoundTripTest, SampleDatabaseComesBackByteForByte) {
  TempDir work;
  ExportAndImport(SampleDataFolder(), work, work / "again");
  ExpectSameFiles(SampleDataFolder(), work / "again");
}

// A CSV with awkward values is imported, then exported and imported again; the second import must
// equal the first.
TEST(RoundTripTest, AwkwardValuesComeBackByteForByte) {
  TempDir work;
  const std::string arabic = "\xd8\xa7\xd9\x84\xd9\x82\xd8\xa7\xd9\x87\xd8\xb1\xd8\xa9";  // "القاهرة"
  std::string csv = "Slot,TradeName,GenericName,CompanyNote,Price,Concentration,InfoText,Reserved1,Reserved2,Reserved3\r\n";
  // One row covers leading blanks inside quotes, a comma and doubled quotes, a raw UTF-8 note, -0,
  // CRLF line breaks inside a quoted field, the lowest 16-bit and 64-bit integers, and unquoted
  // leading spaces in the last column.
  csv += "1,\"  leading blanks\",\"comma, \"\"quote\"\"\"," + arabic + ",0.1,-0,\"a\r\nb\r\n\",-32768,-9223372036854775808,\x20\x20x\r\n";
  csv += "9,tiny,,,0.01,1e-30,,32767,9223372036854775807,\r\n";
  csv += "10,negative,,,-4.9,1411,,,,\r\n";
  csv += "25,large,,,3.4e38,123456.789,,,,\r\n";
  csv += "99,,,,-9,,,,,\r\n";  // stored price 0 and nothing else: an empty record again
  // A 100-letter trade name and a 998-letter info text ending in CRLF test long texts.
  csv += "1664," + std::string(100, 'z') + ",,,52.5,0.3333333,\"" + std::string(998, 'i') + "\r\n\",,,\r\n";
  csv += "11999,,,,0,,,,,\r\n";
  WriteBytes(work / "in.csv", csv);
  // Only some list-text columns are given. Slot 7 has leading blanks, and slot 2000 has a quoted
  // text that ends in CRLF.
  WriteBytes(work / "classes.csv", "Slot,ListText1,ListText5,ListText6\r\n7,,  A.B,\r\n2000,x,,\"y\r\n\"\r\n");
  // The reference is the imported folder, not the CSV text, so only export followed by import has
  // to be lossless.
  ASSERT_EQ(RunCliInProcess({"import", "--drugs", (work / "in.csv").string(), "--classes",
                             (work / "classes.csv").string(), "--out", (work / "first").string()})
                .exitCode,
            0);
  ExportAndImport(work / "first", work, work / "again");
  ExpectSameFiles(work / "first", work / "again");

  // The record whose stored price came out 0 is an empty record, so export leaves it out.
  const std::string exported = ReadBytes(work / "d.csv");
  // Export quotes every field, so the quoted slot number looks for that row's first column.
  EXPECT_EQ(exported.find("\"99\""), std::string::npos);
  EXPECT_NE(exported.find("\"11999\""), std::string::npos) << "stored price 5 makes slot 11999 a record";
}

TEST(RoundTripTest, ExportWritesTheRowsImportReads) {
  TempDir work;
  // The trade name has blanks on both sides, and the info text holds a CRLF.
  DrugTable table = MakeTable({{.slot = 25, .trade = "  Amoxil   ", .price = 12.3f, .info = "one\r\ntwo"}});
  SaveDataFolder(work / "db", table);
  const CliResult result =
      RunCliInProcess({"export", "--drugs", (work / "d.csv").string(), "--db-dir", (work / "db").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Lines splits at each \n and keeps the \r, so the CRLF inside the quoted info text splits one
  // record over two lines.
  const std::vector<std::string> lines = Lines(ReadBytes(work / "d.csv"));
  ASSERT_EQ(lines.size(), 4u) << "header, the record (with a line break in its info), the version record";
  EXPECT_TRUE(lines[0].starts_with("\"Slot\",\"TradeName\",\"GenericName\",")) << lines[0];
  // The trailing blanks of the trade name are gone and the leading ones stay. Empty fields are
  // written as "", and the float 12.3 prints as 12.3.
  EXPECT_TRUE(lines[1].starts_with("\"25\",\"  Amoxil\",\"\",\"\",\"\",\"\",\"\",\"12.3\",")) << lines[1];
  EXPECT_TRUE(lines[1].ends_with("\"one\r")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("two\",")) << lines[2];
  // The version record comes last, at slot 12000.
  EXPECT_TRUE(lines[3].starts_with("\"12000\",")) << lines[3];
}

// A missing database folder gives exit 2 and an error naming the folder, and no CSV is created.
TEST(RoundTripTest, ExportRefusesAFolderWithoutADatabaseAndWritesNothing) {
  TempDir work;
  const CliResult result =
      RunCliInProcess({"export", "--db-dir", (work / "none").string(), "--drugs", (work / "d.csv").string()});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find((work / "none").string()), std::string::npos) << result.err;
  EXPECT_FALSE(std::filesystem::exists(work / "d.csv"));
}

TEST(RoundTripTest, ExportWritesBothFilesOrNeither) {
  TempDir work;
  const std::filesystem::path drugs = work / "d.csv";
  WriteBytes(drugs, "the user's own file\n");
  // A directory at the class path makes that file impossible to write. The drug file must then
  // keep its old contents.
  std::filesystem::create_directory(work / "c.csv");  // the class list cannot take this place
  const CliResult result = RunCliInProcess({"export", "--db-dir", SampleDataFolder().string(), "--drugs",
                                            drugs.string(), "--classes", (work / "c.csv").string()});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find((work / "c.csv").string()), std::string::npos) << result.err;
  EXPECT_EQ(ReadBytes(drugs), "the user's own file\n");
  // Only d.csv and the c.csv directory may remain in `work`.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work.Path()), {}), 2) << "no temporary is left";
}

}  // namespace
}  // namespace qv::test
