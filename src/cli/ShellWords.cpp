// SPDX-License-Identifier: MIT
#include "ShellWords.h"

namespace qv::cli {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool EscapableInDoubleQuotes(char c) { return c == '"' || c == '\\' || c == '$' || c == '`'; }

}  // namespace

ShellWords SplitShellWords(std::string_view line) {
  ShellWords result;
  std::string word;
  bool inWord = false;  // a word has begun, if only with an empty pair of quotes
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // A run of blanks gives no empty words, because only a non-blank character sets inWord.
    if (IsBlank(c)) {
      if (inWord) result.words.push_back(std::move(word));
      word.clear();
      inWord = false;
      ++i;
      continue;
    }
    // This is set before quotes are read, so '' or "" alone still yields one empty word.
    inWord = true;
    if (c == '\\') {
      // Any error drops the words already split and returns only the message.
      if (i + 1 == line.size()) return {{}, "the line ends with a backslash"};
      word += line[i + 1];
      i += 2;
    } else if (c == '\'') {
      // Inside single quotes a backslash is kept as it is.
      const auto close = line.find('\'', i + 1);
      if (close == std::string_view::npos) return {{}, "a single quote is not closed"};
      word.append(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else if (c == '"') {
      for (++i;; ++i) {
        if (i == line.size()) return {{}, "a double quote is not closed"};
        if (line[i] == '"') break;
        // A backslash before any other character stays in the word: "a\b" gives a\b.
        if (line[i] == '\\' && i + 1 < line.size() && EscapableInDoubleQuotes(line[i + 1])) ++i;
        word += line[i];
      }
      ++i;
    } else {
      word += c;
      ++i;
    }
  }
  // The last word has no blank after it to close it.
  if (inWord) result.words.push_back(std::move(word));
  return result;
}

}  // namespace qv::cli
