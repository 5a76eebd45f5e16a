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

TEST(Text, FoldCoversAsciiAndTheLatinCapital) {
  EXPECT_EQ(Fold("AbZ@[`{"), "abz@[`{");
  EXPECT_EQ(Fold("\x8C"), "\x9C");
  EXPECT_EQ(Fold("\xC7\xE9"), "\xC7\xE9");  // Arabic and small Latin letters stay
  EXPECT_EQ(CompareShown("abc", "ABC"), 0);
  EXPECT_LT(CompareShown("ab", "ABC"), 0);
  EXPECT_LT(CompareShown("z", "\xE9"), 0);  // by Unicode, not by byte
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
