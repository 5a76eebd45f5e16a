// SPDX-License-Identifier: MIT
#pragma once
// Splitting a line into words the way a POSIX shell quotes them, with nothing
// expanded: blanks (space, tab) separate words; '...' keeps every character
// as it stands; "..." keeps every character except that a backslash before
// ", \, $ or ` stands for that character; outside quotes a backslash keeps
// the next character as it is. Works on UTF-8 bytes.

#include <string>
#include <string_view>
#include <vector>

namespace qv::cli {

struct ShellWords {
  std::vector<std::string> words;
  std::string error;  // not empty: the line cannot be split (an open quote, a final backslash)
};

ShellWords SplitShellWords(std::string_view line);

}  // namespace qv::cli
