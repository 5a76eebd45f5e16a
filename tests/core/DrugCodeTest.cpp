// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>

#include "core/drugcode/DrugCode.h"

using namespace qv;

// CodeLetter maps each digit 0 to 9 to a distinct capital letter, and CodeDigit maps it back. The
// small letter, a digit character, an empty text or a digit outside 0 to 9 gives 0 or an empty
// text, so case matters when a code is read.
TEST(DrugCode, LettersAreTenDistinctCapitalsAndReadBack) {
  std::set<std::string> letters;
  for (int d = 0; d <= 9; ++d) {
    const std::string letter = CodeLetter(d);
    ASSERT_EQ(letter.size(), 1u);
    EXPECT_TRUE(letter[0] >= 'A' && letter[0] <= 'Z');
    letters.insert(letter);
    EXPECT_EQ(CodeDigit(letter), d);
    EXPECT_EQ(CodeDigit(std::string(1, static_cast<char>(letter[0] - 'A' + 'a'))), 0);
  }
  EXPECT_EQ(letters.size(), 10u);
  EXPECT_EQ(CodeLetter(10), "");
  EXPECT_EQ(CodeLetter(-1), "");
  EXPECT_EQ(CodeDigit(""), 0);
  EXPECT_EQ(CodeDigit("1"), 0);
}

TEST(DrugCode, SlotsAndTheReverseMapping) {
  auto code = [](std::initializer_list<int> digits) {
    std::string out;
    for (int d : digits) out += CodeLetter(d);
    return out;
  };
  // The slot number is padded to five digits and each digit becomes its letter: 1664 gives the
  // letters for 0, 1, 6, 6, 4.
  EXPECT_EQ(DrugCode(1664), code({0, 1, 6, 6, 4}));
  EXPECT_EQ(DrugCode(12000), code({1, 2, 0, 0, 0}));
  EXPECT_EQ(DrugCode(1), code({0, 0, 0, 0, 1}));
  // Zero comes out as the digit text "00000" and not as letters. A negative slot gives an empty
  // text.
  EXPECT_EQ(DrugCode(0), "00000");
  EXPECT_EQ(DrugCode(-3), "");
  // The text overload goes the other way, turning letters into their digits. A text that does not
  // read as a code, such as "1e999", gives an empty text.
  EXPECT_EQ(DrugCode(code({0, 1, 6, 6, 4})), "01664");  // a code reads back as its digits
  EXPECT_EQ(DrugCode("1e999"), "");
}
