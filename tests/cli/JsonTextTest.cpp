// SPDX-License-Identifier: MIT
// Strings are written without nlohmann's serializer but must read byte for
// byte as its dump wrote them, since scripts compare the command line's JSON:
// escapes, control characters, every length of UTF-8 sequence at the edges
// of what is valid, and bad bytes, which the dump replaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/Json.h"

namespace qv::cli {
namespace {

std::string DumpOf(const std::string& text) {
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

TEST(JsonText, StringsReadAsTheSerializerWritesThem) {
  std::vector<std::string> texts = {
      "",
      "Panadol Extra",
      "say \"hi\" \\ back",
      "\b\t\n\f\r",
      std::string("nul \0 and \x1f, \x7f", 16),
      "\xc2\x80 \xdf\xbf \xe0\xa0\x80 \xed\x9f\xbf \xee\x80\x80 \xef\xbf\xbf",
      "\xf0\x90\x80\x80 \xf4\x8f\xbf\xbf \xd8\xa8\xd8\xa7\xd9\x86\xd8\xa7\xd8\xaf\xd9\x88\xd9\x84",
      "overlong \xc0\x80 and \xc1\xbf",
      "overlong \xe0\x9f\xbf",
      "surrogate \xed\xa0\x80 end",
      "past U+10FFFF \xf4\x90\x80\x80 and \xf5\x80\x80\x80",
      "cut short \xe2\x82",
      "cut short at the end \xf0\x9f\x98",
      "lone continuation \x80\xbf",
      "\xff\xfe",
  };
  for (int c = 0; c < 0x20; ++c) texts.push_back(std::string(1, static_cast<char>(c)) + "x");
  for (const std::string& text : texts) {
    EXPECT_EQ(JsonText(Json(text)), DumpOf(text)) << text;
    std::string appended = "[";
    AppendJsonString(appended, text);
    EXPECT_EQ(appended, "[" + DumpOf(text)) << text;
    // A key is written as a string too.
    Json object = Json::object();
    object[text] = 1;
    EXPECT_EQ(JsonText(object), "{" + DumpOf(text) + ":1}") << text;
  }
}

}  // namespace
}  // namespace qv::cli
