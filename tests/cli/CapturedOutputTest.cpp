// SPDX-License-Identifier: MIT
// Output captured for a batch answer: the lines a command prints, however it
// writes them, as reading its standard output line by line would give them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/Console.h"

using qv::cli::CapturedOutput;
using qv::cli::WriteOut;
using qv::cli::WriteOutLine;

namespace {

// A write: through WriteOutLine (a whole line) or WriteOut (any text).
struct CapturedWrite {
  // True sends the text through WriteOutLine, which ends the line after it. False sends it through
  // WriteOut, which can leave a line open that the next write continues.
  bool wholeLine;
  std::string text;
};

// One row of the table: a label printed when the row fails, the writes made in order, and the
// lines the capture must hold once it has ended.
struct CaptureCase {
  const char* what;
  std::vector<CapturedWrite> writes;
  std::vector<std::string> lines;
};

TEST(CapturedOutput, KeepsTheLinesAsTheyWouldBeRead) {
  const CaptureCase cases[] = {
      {"nothing", {}, {}},
      {"whole lines", {{true, "a"}, {true, "b"}}, {"a", "b"}},
      {"an empty line", {{true, ""}, {true, "x"}}, {"", "x"}},
      {"one text of several lines", {{false, "a\nb\n"}}, {"a", "b"}},
      {"a text without its last line end", {{false, "a\nb"}}, {"a", "b"}},
      {"blank lines at the end", {{false, "a\n\n"}}, {"a", ""}},
      {"a carriage return stays", {{false, "a\r\nb\r\n"}}, {"a\r", "b\r"}},
      {"a line written in pieces", {{false, "{\""}, {false, "k"}, {false, "\":[]"}, {false, "}\n"}}, {"{\"k\":[]}"}},
      {"a whole line after an open one", {{false, "x"}, {true, "y"}, {true, "z"}}, {"xy", "z"}},
      {"a whole line holding a line end", {{true, "two\nlines"}, {true, "c"}}, {"two", "lines", "c"}},
      {"a whole line ending in a line end", {{true, "a\n"}}, {"a", ""}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    {
      // The capture lives in its own block, so it has ended before the check. The "without its
      // last line end" row shows that a line still open at that point is kept as a line.
      const CapturedOutput capture(lines);
      for (const auto& write : c.writes) {
        if (write.wholeLine) {
          WriteOutLine(write.text);
        } else {
          WriteOut(write.text);
        }
      }
    }
    EXPECT_EQ(lines, c.lines) << c.what;
  }
}

TEST(CapturedOutput, AnInnerCaptureGivesBackTheOuterOne) {
  std::vector<std::string> outer;
  std::vector<std::string> inner;
  {
    // The outer capture holds an open "a" while the inner capture is active. The inner line goes
    // only to `inner`, and "b" then completes the outer line as "ab". Ending the inner capture
    // therefore restores the outer one with its open line intact.
    const CapturedOutput outerCapture(outer);
    WriteOut("a");
    {
      const CapturedOutput innerCapture(inner);
      WriteOutLine("inner");
    }
    WriteOutLine("b");
  }
  EXPECT_EQ(outer, std::vector<std::string>{"ab"});
  EXPECT_EQ(inner, std::vector<std::string>{"inner"});
}

}  // namespace
