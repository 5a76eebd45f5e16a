// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#if __has_include(<iconv.h>)
#include <iconv.h>
#endif

#include <cmath>

#include "core/text/Cp1256.h"
#include "core/text/Text.h"

using namespace qv;

// The Windows build has no iconv to compare with; the table is the same code there.
#if __has_include(<iconv.h>)
TEST(Cp1256, EveryByteMatchesIconv) {
  iconv_t cd = iconv_open("UTF-32LE", "CP1256");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int b = 0; b < 256; ++b) {
    char in = static_cast<char>(b);
    char32_t out = 0;
    char* inPtr = &in;
    char* outPtr = reinterpret_cast<char*>(&out);
    size_t inLeft = 1, outLeft = sizeof out;
    ASSERT_NE(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<size_t>(-1)) << "byte " << b;
    EXPECT_EQ(Cp1256ToUnicode(static_cast<unsigned char>(b)), out) << "byte " << b;
    EXPECT_EQ(UnicodeToCp1256(out), static_cast<unsigned char>(b)) << "byte " << b;
  }
  iconv_close(cd);
}
#endif

TEST(Cp1256, Utf8RoundTripAndRefusals) {
  EXPECT_EQ(Cp1256ToUtf8("\xC7"), "\xD8\xA7");  // alef
  // Runs of ASCII between, before and after letters of the code page.
  EXPECT_EQ(Cp1256ToUtf8("\xC7Panadol \xC7\xC8x\xC8"), "\xD8\xA7Panadol \xD8\xA7\xD8\xA8x\xD8\xA8");
  EXPECT_EQ(Utf8ToCp1256("\xD8\xA7" "bc"), std::string("\xC7" "bc"));
  EXPECT_FALSE(Utf8ToCp1256("\xE2\x9C\x93"));  // check mark: not in the code page
  EXPECT_FALSE(Utf8ToCp1256("\xC3"));          // cut short
  EXPECT_FALSE(Utf8ToCp1256("\xC0\x80"));      // overlong
  EXPECT_FALSE(Utf8ToCp1256("\xED\xA0\x80"));  // surrogate
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1256(Cp1256ToUtf8(all)), all);
}

TEST(Text, TrimRemovesBlanksOnly) {
  EXPECT_EQ(Trim("  ab c  "), "ab c");
  EXPECT_EQ(Trim("\tab\t"), "\tab\t");
  EXPECT_EQ(Trim("     "), "");
  EXPECT_EQ(Trim(""), "");
}

// Padding is skipped eight blanks at a time: every length of blanks on
// either side, around a text that has blanks and tabs of its own.
TEST(Text, TrimOfPaddedFields) {
  for (std::size_t before = 0; before <= 20; ++before) {
    for (std::size_t after = 0; after <= 20; ++after) {
      const std::string inner = "a \t b  c";
      const std::string field = std::string(before, ' ') + inner + std::string(after, ' ');
      ASSERT_EQ(Trim(field), inner) << before << " " << after;
    }
    const std::string blank(before, ' ');
    ASSERT_EQ(Trim(blank), "");
    ASSERT_EQ(Trim(blank).data(), blank.data() + before);  // empty, pointing at the end of the text
  }
}

TEST(Text, FoldCoversAsciiAndTheLatinCapital) {
  EXPECT_EQ(Fold("AbZ@[`{"), "abz@[`{");
  EXPECT_EQ(Fold("\x8C"), "\x9C");
  EXPECT_EQ(Fold("\xC7\xE9"), "\xC7\xE9");  // Arabic and small Latin letters stay
  EXPECT_EQ(CompareShown("abc", "ABC"), 0);
  EXPECT_LT(CompareShown("ab", "ABC"), 0);
  EXPECT_LT(CompareShown("z", "\xE9"), 0);  // by Unicode, not by byte
}

// Long texts go sixteen bytes at a time: every byte value, at every place in
// a block and in the tail, in a block of ASCII and in one with a code page
// letter, folds as the one-byte rule says.
TEST(Text, FoldOfLongTextsMatchesTheByteRule) {
  for (int b = 0; b < 256; ++b) {
    for (const char* around : {"Mixed Case ASCII Text, Long Enough For Blocks", "\xC7\xE1\xC8 Arabic and ASCII \xC7\xE1\xC8 \x8C"}) {
      std::string text(around);
      for (std::size_t at = 0; at < text.size(); ++at) {
        std::string placed = text;
        placed[at] = static_cast<char>(b);
        std::string expected;
        for (char c : placed) expected += static_cast<char>(FoldByte(static_cast<unsigned char>(c)));
        ASSERT_EQ(Fold(placed), expected) << "byte " << b << " at " << at;
      }
    }
  }
  std::string copy(40, 'Q');
  FoldInto("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklm", 40, copy.data());
  EXPECT_EQ(copy, "abcdefghijklmnopqrstuvwxyz abcdefghijklm");
}

// The list order is the order of the Unicode characters of the folded bytes,
// for every pair of bytes and for a text that is the start of another.
TEST(Text, CompareShownFollowsUnicodeOfFoldedBytes) {
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      const char32_t ua = Cp1256ToUnicode(FoldByte(static_cast<unsigned char>(a)));
      const char32_t ub = Cp1256ToUnicode(FoldByte(static_cast<unsigned char>(b)));
      const int expected = ua < ub ? -1 : ua > ub ? 1 : 0;
      const std::string ta(1, static_cast<char>(a));
      const std::string tb(1, static_cast<char>(b));
      ASSERT_EQ(CompareShown(ta, tb), expected) << a << " " << b;
      ASSERT_EQ(CompareShown("x" + ta, "x" + tb + "y") < 0, expected <= 0) << a << " " << b;
    }
  }
}

struct NumberCase {
  const char* text;
  double value;
};

TEST(Text, NumberValue) {
  const NumberCase cases[] = {
      {"", 0},          {"abc", 0},        {"12.5", 12.5},     {"12.50", 12.5},  {" 1 2 . 5 ", 12.5},
      {"\t-3\n", -3},   {"+4", 4},         {"1e3", 1000},      {"2.5E-1", 0.25}, {"7x", 7},
      {"1e", 1},        {"1e+", 1},        {".5", 0.5},        {"5.", 5},        {"-", 0},
      {"1,5", 1},       {"0", 0},          {"1e999", HUGE_VAL}, {"1e-999", 0},   {"- 5", -5},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(Text, NumberForms) {
  EXPECT_EQ(FormatInt16(0), "0");
  EXPECT_EQ(FormatInt16(-32768), "-32768");
  const std::pair<float, const char*> cases[] = {
      {25.5f, "25.5"},    {30.0f, "30"},          {0.25f, "0.25"},       {12.3f, "12.3"},
      {-0.5f, "-0.5"},    {0.0f, "0"},            {-0.0f, "0"},          {1234567.0f, "1234567"},
      {12345678.0f, "12345680"}, {0.0001f, "0.0001"}, {1e-5f, "0.00001"}, {1.0f / 3.0f, "0.3333333"},
      {1e10f, "10000000000"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatSingle(value), text) << value;
  EXPECT_EQ(FormatSingle(NAN), "NaN");
  EXPECT_EQ(FormatSingle(-INFINITY), "-Inf");
}

TEST(Text, PriceValueOfTheNearestFloat) {
  EXPECT_EQ(PriceValue(12.3f), 12.3);
  EXPECT_NE(static_cast<double>(12.3f), 12.3);
  EXPECT_TRUE(std::isnan(PriceValue(NAN)));
}

TEST(Text, TypedTextCountsCharactersAndRefusesOutsideTheCodePage) {
  const auto arabic = TypedText::FromUtf8("\xD8\xA7\xD8\xA8");
  EXPECT_TRUE(arabic.representable);
  EXPECT_EQ(arabic.length, 2);
  EXPECT_EQ(arabic.bytes.size(), 2u);
  const auto emoji = TypedText::FromUtf8("a\xF0\x9F\x98\x80");
  EXPECT_FALSE(emoji.representable);
  EXPECT_EQ(emoji.length, 3);
  EXPECT_FALSE(TypedText::FromUtf8("\xFF").representable);
}
