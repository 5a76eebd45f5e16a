// SPDX-License-Identifier: MIT
// FindBytes, the substring search under every scan, against the plain
// definition: the first position where the needle's bytes follow one another.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/search/Scan.h"

namespace qv {
namespace {

std::ptrdiff_t Expected(std::string_view haystack, std::string_view needle) {
  const auto at = haystack.find(needle);
  return at == std::string_view::npos ? -1 : static_cast<std::ptrdiff_t>(at);
}

std::ptrdiff_t Found(std::string_view haystack, std::string_view needle) {
  const char* at = FindBytes(haystack, needle);
  return at ? at - haystack.data() : -1;
}

TEST(FindBytesTest, AgreesWithThePlainSearchAtEveryPlaceAndLength) {
  // Needles of 1 to 40 bytes put at every position of haystacks around the
  // 32-byte steps, with decoys that share only the first and last byte.
  for (std::size_t size : {0u, 1u, 31u, 32u, 33u, 63u, 64u, 65u, 100u, 130u}) {
    for (std::size_t length = 1; length <= 40; ++length) {
      std::string needle;
      for (std::size_t i = 0; i < length; ++i) needle += static_cast<char>('a' + i % 26);
      std::string decoy = needle;
      if (length >= 3) decoy[length / 2] = '#';
      for (std::size_t at = 0; at + length <= size; ++at) {
        std::string haystack(size, ' ');
        if (length >= 3 && at >= length) haystack.replace(0, length, decoy);
        haystack.replace(at, length, needle);
        ASSERT_EQ(Found(haystack, needle), Expected(haystack, needle)) << "size " << size << " length " << length
                                                                        << " at " << at;
      }
      const std::string without(size, ' ');
      ASSERT_EQ(Found(without, needle), -1) << "size " << size << " length " << length;
    }
  }
}

TEST(FindBytesTest, FindsTheFirstOfSeveralAndTakesBytesAsTheyAre) {
  const struct {
    std::string_view haystack, needle;
    std::ptrdiff_t at;
  } cases[] = {
      {"xxabxxabxx", "ab", 2},
      {"ababab", "bab", 1},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "aab", 37},
      {"Tablets", "tab", -1},  // no folding here: the columns are folded already
      {"\xC7\xE1\xC7 \xC7\xE1", "\xC7\xE1", 0},
      {"anything", "", 0},
      {"", "", 0},
      {"", "a", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(Found(c.haystack, c.needle), c.at) << c.haystack << " / " << c.needle;
}

}  // namespace
}  // namespace qv
