// SPDX-License-Identifier: MIT
// The batch's lines split into words as a POSIX shell quotes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/ShellWords.h"

using qv::cli::SplitShellWords;

namespace {

// A batch line and the words it must split into.
struct Split {
  const char* line;
  std::vector<std::string> words;
};

const Split kSplits[] = {
    {"", {}},
    {" \t  ", {}},
    {"card 1664", {"card", "1664"}},
    {"  card\t\t1664  ", {"card", "1664"}},
    {"lookup \"Qorvamox 1 g\"", {"lookup", "Qorvamox 1 g"}},
    {"lookup 'Qorvamox 1 g'", {"lookup", "Qorvamox 1 g"}},
    {"''", {""}},
    {"\"\" x", {"", "x"}},
    {"a'' b", {"a", "b"}},
    {"x'y'\"z\"w", {"xyzw"}},
    {"a\\ b", {"a b"}},
    {"a\\'b \\\"c", {"a'b", "\"c"}},
    {"'a\\b \"c\"'", {"a\\b \"c\""}},
    {"\"a\\\"b\"", {"a\"b"}},
    {"\"\\$\\`\\\\\"", {"$`\\"}},
    {"\"a\\nb\"", {"a\\nb"}},
    {"\"it's\"", {"it's"}},
    {"search trade '\xd8\xa3\xd9\x85\xd9\x88\xd9\x83\xd8\xb3 1'",
     {"search", "trade", "\xd8\xa3\xd9\x85\xd9\x88\xd9\x83\xd8\xb3 1"}},
};

struct RefusedLine {
  const char* line;
  const char* error;
};

// Each unfinished line and the exact error it gives. An escaped double quote does not close the
// quote.
const RefusedLine kRefused[] = {
    {"lookup 'Qorvamox", "a single quote is not closed"},
    {"lookup \"Qorvamox", "a double quote is not closed"},
    {"lookup \"Qorvamox\\\"", "a double quote is not closed"},
    {"lookup Qorvamox\\", "the line ends with a backslash"},
    {"'done' \"", "a double quote is not closed"},
};

}  // namespace

// On success the error is the empty string.
TEST(SplitShellWords, QuotesAndBlanks) {
  for (const auto& [line, words] : kSplits) {
    const auto split = SplitShellWords(line);
    EXPECT_EQ(split.error, "") << line;
    EXPECT_EQ(split.words, words) << line;
  }
}

// A refused line gives its error and no words at all.
TEST(SplitShellWords, UnfinishedLinesAreRefusedWithNoWords) {
  for (const auto& [line, error] : kRefused) {
    const auto split = SplitShellWords(line);
    EXPECT_EQ(split.error, error) << line;
    EXPECT_TRUE(split.words.empty()) << line;
  }
}
