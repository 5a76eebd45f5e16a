// SPDX-License-Identifier: MIT
// Reading a release folder for installing: everything that makes a release
// unfit is refused with the file and the reason, before anything is written.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/data/ClassTable.h"
#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"
#include "core/release/Release.h"
#include "support/Fixture.h"
#include "support/HostileFiles.h"
#include "support/TempDir.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// DrugBytes builds a table of the full file size with, by default, one drug in slot 7, stamps the
// given version into the version record and returns the bytes as they are written to a file.
std::string DrugBytes(float version, bool withDrug = true) {
  DrugTable table = MakeTable(withDrug ? std::initializer_list<FixtureDrug>{{.slot = 7, .trade = "Qorvamox", .price = 4}}
                                       : std::initializer_list<FixtureDrug>{},
                              kFileSlots, false);
  StampVersion(table.MutableRecord(kVersionSlot), version);
  return DrugDatabaseBytes(table);
}

// The suite writes one good drug file and one class file of exactly kClassSlots records of blanks,
// once for all tests. GoodFolder links to them rather than copying them, so each case gets a fresh
// folder cheaply.
class ReadReleaseTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    shared_ = new TempDir;
    WriteBytes(*shared_ / "good.Dll", DrugBytes(kDatabaseVersion));
    WriteBytes(*shared_ / "classes", std::string(kClassSlots * kClassRecordSize, ' '));
  }
  static void TearDownTestSuite() { delete shared_; }
  // A release folder whose files link to the good ones.
  static void GoodFolder(const fs::path& folder) {
    fs::create_directories(folder);
    fs::create_symlink(*shared_ / "good.Dll", folder / kDrugFileName);
    fs::create_symlink(*shared_ / "classes", folder / kClassFileName);
  }
  static TempDir* shared_;
};
TempDir* ReadReleaseTest::shared_ = nullptr;

TEST_F(ReadReleaseTest, AGoodFolderIsReadWhole) {
  TempDir work;
  GoodFolder(work / "release");
  Release release;
  // ReadRelease returns no error on success and fills the release with the raw bytes and the
  // parsed table. Only slot 7 counts as a record in use; the version record does not.
  ASSERT_FALSE(ReadRelease(work / "release", release));
  EXPECT_EQ(release.drugBytes, ReadBytes(*shared_ / "good.Dll"));
  EXPECT_EQ(release.classBytes.size(), 1200000u);
  EXPECT_EQ(RecordsInUse(release.drugs), 1);
  EXPECT_EQ(release.drugs.Trimmed(7, Field::TradeName), "Qorvamox");
  EXPECT_FLOAT_EQ(release.drugs.Price(7), 4);

  // A short class list is a release too: the program reads it.
  fs::remove(work / "release" / kClassFileName);
  // The link is removed first; writing through it would empty the shared class file for every
  // later test.
  WriteBytes(work / "release" / kClassFileName, "");
  // An empty class list is accepted, since only a list longer than 2000 records is refused.
  EXPECT_FALSE(ReadRelease(work / "release", release));
}

TEST_F(ReadReleaseTest, UnfitReleasesAreRefusedWithTheFileAndReason) {
  using Mend = void (*)(const fs::path& folder);
  struct Case {
    const char* what;
    Mend mend;  // spoils a good folder
    const char* file;  // the file named, relative to the folder ("" for the folder)
    const char* reason;
  };
  static constexpr auto replace = [](const fs::path& folder, const std::string& bytes) {
    // Removing the link first keeps WriteBytes from writing through it into the shared good file.
    fs::remove(folder / kDrugFileName);
    WriteBytes(folder / kDrugFileName, bytes);
  };
  // The drug file must be exactly 12000 records of 2227 bytes, 26724000 bytes in all; one byte
  // less or one byte more is refused, and the message for a longer file says "or more".
  const Case cases[] = {
      {"no folder", [](const fs::path& f) { fs::remove_all(f); }, "", "no such folder"},
      {"a file for a folder", [](const fs::path& f) { fs::remove_all(f); WriteBytes(f, "x"); }, "", "is not a folder"},
      {"drug file missing", [](const fs::path& f) { fs::remove(f / kDrugFileName); }, kDrugFileName, "is missing"},
      {"drug file a dangling link",
       [](const fs::path& f) {
         fs::remove(f / kDrugFileName);
         fs::create_symlink(f / "gone", f / kDrugFileName);
       },
       kDrugFileName, "is missing"},
      {"drug file a folder",
       [](const fs::path& f) {
         fs::remove(f / kDrugFileName);
         fs::create_directory(f / kDrugFileName);
       },
       kDrugFileName, "is not a regular file"},
      {"drug file a pipe, which would never end",
       [](const fs::path& f) {
         // A named pipe in place of the drug file must be refused from its type, since reading it
         // would wait for a writer that never comes.
         fs::remove(f / kDrugFileName);
         ::mkfifo((f / kDrugFileName).c_str(), 0600);
       },
       kDrugFileName, "is not a regular file"},
      {"drug file a device", [](const fs::path& f) {
         fs::remove(f / kDrugFileName);
         // A device reached through a link must also be refused, since the type of the target is
         // what counts.
         fs::create_symlink("/dev/zero", f / kDrugFileName);
       },
       kDrugFileName, "is not a regular file"},
      {"drug file empty", [](const fs::path& f) { replace(f, ""); }, kDrugFileName,
       "holds 0 bytes; a release holds exactly 26724000 (12000 records of 2227 bytes)"},
      {"drug file one byte short", [](const fs::path& f) { replace(f, DrugBytes(kDatabaseVersion).substr(1)); },
       kDrugFileName, "holds 26723999 bytes;"},
      {"drug file one byte long", [](const fs::path& f) { replace(f, DrugBytes(kDatabaseVersion) + "x"); },
       kDrugFileName, "holds 26724001 bytes or more;"},
      {"another version", [](const fs::path& f) { replace(f, DrugBytes(1410)); }, kDrugFileName,
       "database version is 1410; this program reads version 1411"},
      {"no drug at all", [](const fs::path& f) { replace(f, DrugBytes(kDatabaseVersion, false)); }, kDrugFileName,
       "every drug record is empty"},
      {"drug file fails on read",
       [](const fs::path& f) {
         fs::remove(f / kDrugFileName);
         // kFailsOnRead opens but fails when read, so the read error must be reported as well as
         // the checks on type and size.
         fs::create_symlink(kFailsOnRead, f / kDrugFileName);
       },
       kDrugFileName, "cannot be read"},
      {"class list missing", [](const fs::path& f) { fs::remove(f / kClassFileName); }, kClassFileName, "is missing"},
      {"class list longer than 2000 records",
       [](const fs::path& f) {
         fs::remove(f / kClassFileName);
         WriteBytes(f / kClassFileName, std::string(kClassSlots * kClassRecordSize + 1, ' '));
       },
       kClassFileName, "is longer than the 1200000 bytes of 2000 records"},
  };
  for (const Case& c : cases) {
    TempDir work;
    const fs::path folder = work / "release";
    GoodFolder(folder);
    c.mend(folder);
    Release release;
    const auto error = ReadRelease(folder, release);
    ASSERT_TRUE(error) << c.what;
    // The error names the folder itself when the case names no file, and otherwise the file inside
    // it.
    EXPECT_EQ(error->path, (*c.file ? folder / c.file : folder).string()) << c.what;
    // rfind with position 0 can only match at the start, so this checks the reason as a prefix and
    // lets it carry more detail.
    EXPECT_EQ(error->reason.rfind(c.reason, 0), 0u) << c.what << ": " << error->reason;
  }
}

TEST_F(ReadReleaseTest, UnreadableFileIsRefused) {
  // The test is skipped, with the reason given, where file permissions do not stop a read.
  if (const auto why = PermissionsDoNotBind(); !why.empty()) GTEST_SKIP() << why;
  TempDir work;
  fs::create_directories(work / "release");
  // The files are copied, not linked, because fs::permissions follows links and would lock the
  // shared good file.
  fs::copy_file(*shared_ / "good.Dll", work / "release" / kDrugFileName);
  fs::copy_file(*shared_ / "classes", work / "release" / kClassFileName);
  fs::permissions(work / "release" / kDrugFileName, fs::perms::none);
  Release release;
  const auto error = ReadRelease(work / "release", release);
  ASSERT_TRUE(error);
  // The reason is the system's own error text.
  EXPECT_EQ(error->reason, "Permission denied");
}

}  // namespace
}  // namespace qv::test
