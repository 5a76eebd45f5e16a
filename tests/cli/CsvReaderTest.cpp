// SPDX-License-Identifier: MIT
// The CSV reader on its own: where rows and fields end, what quotes do, and
// where malformed bytes are reported.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CsvFields.h"
#include "CsvReader.h"
#include "core/data/DrugRecord.h"

namespace qv::csv {
namespace {

using Rows = std::vector<std::vector<std::string>>;

struct ReadCase {
  std::string name;
  std::string bytes;
  Rows rows;
};

class CsvReaderRowsTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReaderRowsTest, SplitsRowsAndFields) {
  const CsvRows read = ReadCsvRows(GetParam().bytes);
  ASSERT_FALSE(read.error) << "row " << read.error->row << " column " << read.error->column;
  EXPECT_EQ(read.rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Csv, CsvReaderRowsTest,
    ::testing::Values(
        ReadCase{"Empty", "", {}}, ReadCase{"OnlyLineEnds", "\r\n\n\r\r\n", {}},
        ReadCase{"LineEndsOfEveryKind", "a,b\rc,d\ne,f\r\ng,h", {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}}},
        ReadCase{"EmptyLinesSkipped", "\r\na\r\n\r\n\nb\n", {{"a"}, {"b"}}},
        ReadCase{"EmptyFields", ",a,,\r\n,\n", {{"", "a", "", ""}, {"", ""}}},
        ReadCase{"BlanksKept", " a , b \r\n", {{" a ", " b "}}},
        ReadCase{"QuotedCommaQuoteAndLineBreaks",
                 "\"a,b\",\"say \"\"hi\"\"\",\"1\r\n2\n3\r4\"\n",
                 {{"a,b", "say \"hi\"", "1\r\n2\n3\r4"}}},
        ReadCase{"QuotedEmptyAndOnlyQuote", "\"\",\"\"\"\"\r\n\"\"", {{"", "\""}, {""}}},
        ReadCase{"QuotedLastFieldWithoutLineEnd", "a,\"b\"", {{"a", "b"}}},
        ReadCase{
            "NulAndHighBytesAreText", std::string("\0\xff,\xd8\xa7", 5), {{std::string("\0\xff", 2), "\xd8\xa7"}}}),
    [](const auto& testCase) { return testCase.param.name; });

struct ErrorCase {
  std::string name;
  std::string bytes;
  CsvSyntaxError at;
};

class CsvReaderErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CsvReaderErrorTest, NamesRowAndColumn) {
  const CsvRows read = ReadCsvRows(GetParam().bytes);
  ASSERT_TRUE(read.error);
  EXPECT_EQ(*read.error, GetParam().at);
  EXPECT_TRUE(read.rows.empty());
}

INSTANTIATE_TEST_SUITE_P(Csv, CsvReaderErrorTest,
                         ::testing::Values(ErrorCase{"QuoteInsideUnquoted", "a,b\r\nc,d\"e\r\n", {2, 2}},
                                           ErrorCase{"TextAfterClosingQuote", "a\n\n\"b\"c,d\n", {2, 1}},
                                           ErrorCase{"BlankAfterClosingQuote", "a,\"b\" \n", {1, 2}},
                                           ErrorCase{"BlankBeforeOpeningQuote", "a, \"b\"\n", {1, 2}},
                                           ErrorCase{"QuoteNeverClosed", "a\r\nb,\"c\r\nd,e\r\n", {2, 2}},
                                           ErrorCase{"QuoteNeverClosedAfterDoubledOne", "\"a\"\"", {1, 1}}),
                         [](const auto& testCase) { return testCase.param.name; });

// A text of several lines comes back with the data files' CR LF however a
// spreadsheet or script wrote its line ends; a one-line field refuses them.
TEST(CsvFieldsTest, LineEndsOfAKeptTextBecomeCrLf) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\r\nb\r\n", "a\r\nb\r\n"},     {"a\nb\n", "a\r\nb\r\n"}, {"a\rb\r", "a\r\nb\r\n"}, {"a\n\nb", "a\r\n\r\nb"},
      {"a\r\n\nb\r", "a\r\n\r\nb\r\n"}, {"\n", "\r\n"},           {"plain", "plain"},
  };
  for (const auto& [given, kept] : cases) {
    std::string bytes;
    EXPECT_EQ(ParseText(given, 100, bytes, LineBreaks::Kept), std::nullopt) << given;
    EXPECT_EQ(bytes, kept) << given;
  }
  std::string bytes;
  EXPECT_NE(ParseText("a\nb", 100, bytes), std::nullopt);
  // The width holds the text as the file stores it, CR LF included.
  EXPECT_NE(ParseText("abc\n", 4, bytes, LineBreaks::Kept), std::nullopt);
}

// Every price a publisher can give (two decimals) is exported, after import,
// as the text given, in every slot: each slot's offset rounds differently.
TEST(CsvFieldsTest, PricesComeBackAsGiven) {
  std::vector<std::string> prices = {"0", "0.01", "6.77", "29.99", "13.78", "99999.99", "0.5", "1234.56", "12", "45.5"};
  std::uint32_t seed = 12345;
  for (int i = 0; i < 24; ++i) {
    seed = seed * 1664525u + 1013904223u;
    prices.push_back(std::to_string(seed % 10000000 / 100) + "." + std::to_string(seed % 100 / 10) +
                     std::to_string(seed % 9 + 1));
  }
  int wrong = 0;
  for (int slot = 1; slot < kFileSlots; ++slot) {
    for (const std::string& price : prices) {
      float value = 0;
      ASSERT_EQ(ParseFloat32(price, value), std::nullopt);
      const std::string exported = PriceFieldText(StoredPrice(value, slot), slot);
      if (exported != price && ++wrong <= 5) ADD_FAILURE() << "slot " << slot << ": " << price << " as " << exported;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace qv::csv
