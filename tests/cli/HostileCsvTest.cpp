// SPDX-License-Identifier: MIT
// qorvanta-cli import against CSV a spreadsheet or an attacker may write:
// a byte order mark, huge values, floods of bad rows, no data, a version the
// program cannot read, control characters inside texts. Each answer is short,
// names row and column, and writes nothing unless the input is sound.

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "support/cli/CliRunner.h"

namespace qv::test {
namespace {

// Builds a header and count rows whose Price can never parse, so each data row is one refusal;
// BadRows(30) gives 31 CSV rows, the header being row 1.
std::string BadRows(int count) {
  std::string csv = "TradeName,Price\r\n";
  for (int i = 0; i < count; ++i) csv += "Drug " + std::to_string(i) + ",not a price\r\n";
  return csv;
}

// One hostile input for import, with the exit code and message it must get.
struct HostileCsv {
  std::string name;
  std::string drugs;
  std::vector<std::string> options;
  int exitCode;
  std::string said;  // a part of stderr ("" when it must be empty)
  // Upper bound on the size of stderr in bytes; a case that sets none gets 4096.
  std::size_t longestErr = 4096;
};

class HostileCsvTest : public ::testing::TestWithParam<HostileCsv> {};

TEST_P(HostileCsvTest, IsAnsweredShortlyAndWritesOnlySoundInput) {
  const HostileCsv& c = GetParam();
  TempDir dir;
  WriteBytes((dir / "drugs.csv").string(), c.drugs);
  std::vector<std::string> arguments = {"import", "--drugs", (dir / "drugs.csv").string(), "--out",
                                        (dir / "out").string()};
  // A case's options go after the fixed arguments, so --version and its value arrive last.
  arguments.insert(arguments.end(), c.options.begin(), c.options.end());
  const CliResult result = RunCli(arguments);
  // Only the first 400 bytes of stderr are streamed on failure, since a regressed case could print
  // many megabytes.
  EXPECT_EQ(result.exitCode, c.exitCode) << result.err.substr(0, 400);
  if (c.said.empty()) {
    EXPECT_EQ(result.err, "");
  } else {
    EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err.substr(0, 400);
  }
  // Keeps the answer short even for a column name of ten million bytes or 200000 bad rows.
  EXPECT_LE(result.err.size(), c.longestErr);
  // The database file exists exactly when the exit code is 0, so a refused input must leave
  // nothing written.
  EXPECT_EQ(std::filesystem::exists(dir / "out" / "QVB.Dll"), c.exitCode == 0);
}

// Ten million bytes: the expected message shows only the first 80 of them, then the total byte
// count, all within 1024 bytes of stderr.
const std::string kLongName(10'000'000, 'x');

// Each case is named by its name field. In FloodOfBadRows, 200000 refused rows with 20 shown leave
// "and 199980 more" (200000 - 20).
INSTANTIATE_TEST_SUITE_P(
    Import, HostileCsvTest,
    ::testing::Values(
        HostileCsv{"ByteOrderMarkBeforeQuotedHeader",
                   "\xEF\xBB\xBF\"TradeName\",\"Price\"\r\n\"Aspirin\",\"5\"\r\n",
                   {},
                   0,
                   ""},
        HostileCsv{"ByteOrderMarkBeforeUnquotedHeader", "\xEF\xBB\xBFTradeName,Price\r\nAspirin,5\r\n", {}, 0, ""},
        HostileCsv{"HugeColumnName",
                   "TradeName," + kLongName + "\r\nAspirin,5\r\n",
                   {},
                   2,
                   "row 1: unknown column \"" + std::string(80, 'x') + "\xE2\x80\xA6\" (10000000 bytes in all)",
                   1024},
        HostileCsv{"FloodOfBadRows", BadRows(200'000), {}, 2, "and 199980 more", 4096},
        HostileCsv{"HeaderOnly", "TradeName,Price\r\n", {}, 2, "row 1: there is no data row"},
        HostileCsv{"VersionTheProgramCannotRead",
                   "TradeName\r\nAspirin\r\n",
                   {"--version", "-1"},
                   2,
                   "--version -1 is not a database version this program reads (1411)"},
        HostileCsv{"NulInsideTradeName",
                   std::string("TradeName\r\n\"As\0pirin\"\r\n", 22),
                   {},
                   2,
                   "row 2: TradeName: holds the control character U+0000 at byte 3"},
        HostileCsv{"CarriageReturnInsideTradeName",
                   "TradeName\r\n\"As\rpirin\"\r\n",
                   {},
                   2,
                   "row 2: TradeName: holds the control character U+000D at byte 3"},
        HostileCsv{"LineFeedInsideCompany",
                   "TradeName,Company\r\nAspirin,\"Nile\nLabs\"\r\n",
                   {},
                   2,
                   "row 2: Company: holds the control character U+000A at byte 5"},
        HostileCsv{"TabInsideTradeName",
                   "TradeName\r\nAs\tpirin\r\n",
                   {},
                   2,
                   "row 2: TradeName: holds the control character U+0009 at byte 3"}),
    [](const auto& param) { return param.param.name; });

// With 30 bad rows stderr has 20 refusal lines, then "and 10 more" (30 - 20), then the summary: 22
// lines in all.
TEST(HostileCsv, AFloodShowsTwentyRefusalsThenTheCount) {
  TempDir dir;
  WriteBytes((dir / "drugs.csv").string(), BadRows(30));
  const CliResult result = RunCli({"import", "--drugs", (dir / "drugs.csv").string(), "--out", (dir / "out").string()});
  const auto lines = Lines(result.err);
  // ASSERT rather than EXPECT, so lines[20] and lines[21] are never read past the end.
  ASSERT_EQ(lines.size(), 22u) << result.err;
  EXPECT_EQ(lines[20], "qorvanta-cli: and 10 more");
  EXPECT_EQ(lines[21], "qorvanta-cli: nothing written: 30 problem(s) in the input");
}

}  // namespace
}  // namespace qv::test
