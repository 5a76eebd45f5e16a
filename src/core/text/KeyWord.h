// SPDX-License-Identifier: MIT
#pragma once
// Sorting texts by keys: eight bytes of a key as one number, so that most
// comparisons of two keys compare numbers and never read the keys.

#include <cstdint>
#include <string_view>

namespace qv {

// Eight bytes of `key` from `at`, big-endian and padded with zeros: keys that
// differ there are in the order of these numbers.
inline std::uint64_t KeyWord(std::string_view key, std::size_t at) {
  std::uint64_t word = 0;
  for (std::size_t i = at; i < at + 8; ++i)
    word = word << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
  return word;
}

}  // namespace qv
