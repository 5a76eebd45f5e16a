#include <gtest/gtest.h>

#include "TempDir.h"
#include "core/data/DataFiles.h"

using namespace qv;
using namespace qv::test;

TEST(DefaultDataFolder, BesideTheProgramFirstThenTheInstalledShareFolder) {
  TempDir root;
  const auto bin = root / "bin";
  const auto beside = bin / "Files" / "DBI";
  const auto installed = root / "share" / "qorvanta" / "Files" / "DBI";
  std::filesystem::create_directories(bin);
  EXPECT_EQ(DefaultDataFolder(bin), beside);  // neither: the place to name in a message

  std::filesystem::create_directories(installed);
  WriteBytes(installed / "QVB.Dll", "x");
  EXPECT_EQ(DefaultDataFolder(bin), installed.lexically_normal());

  std::filesystem::create_directories(beside);
  WriteBytes(beside / "QVB.Dll", "x");
  EXPECT_EQ(DefaultDataFolder(bin), beside);
}
