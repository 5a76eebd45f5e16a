// SPDX-License-Identifier: MIT
// JSON text as qorvanta-cli writes it: compact, keys in the order given,
// numbers with a fraction in their shortest form wherever they stand in the
// value, bad UTF-8 replaced.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cli/Json.h"

using qv::cli::Json;
using qv::cli::JsonText;

namespace {

struct JsonTextCase {
  const char* what;
  Json value;
  std::string text;
};

TEST(JsonText, WritesEveryValueCompactWithItsNumbersInShortestForm) {
  const JsonTextCase cases[] = {
      {"no number with a fraction", Json{{"z", 1}, {"a", Json::array({"x", true, nullptr, -2})}},
       R"({"z":1,"a":["x",true,null,-2]})"},
      {"whole and fractional numbers", Json::array({100.0, 0.001, 0.0005, 1.5e17, -2.5}),
       R"([100,0.001,5e-04,1.5e+17,-2.5])"},
      {"a fraction deep inside", Json{{"name", "a\"b"}, {"rows", Json::array({Json{{"price", 12.0}, {"v", 0.1}}})}},
       R"({"name":"a\"b","rows":[{"price":12,"v":0.1}]})"},
      {"a number that is not finite", Json::array({std::nan(""), 1.0}), "[null,1]"},
      {"bad UTF-8 beside no fraction",
       Json::array({"a\xFF"
                    "b"}),
       "[\"a\xEF\xBF\xBD"
       "b\"]"},
      {"bad UTF-8 beside a fraction", Json{{"k\xFF", "v\xFF"}, {"n", 0.5}},
       "{\"k\xEF\xBF\xBD\":\"v\xEF\xBF\xBD\",\"n\":0.5}"},
      {"empty containers", Json{{"a", Json::array()}, {"o", Json::object()}, {"n", 0.25}},
       R"({"a":[],"o":{},"n":0.25})"},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonText(c.value), c.text) << c.what;
}

}  // namespace
