// SPDX-License-Identifier: MIT
#include "TypingFold.h"

#include <array>

#include "Cp1256.h"
#include "Text.h"

namespace qv {
namespace {

// A negative marker cannot clash with a real byte value 0..255 in the int table.
constexpr int kDropped = -1;

// The byte each folded byte becomes, or kDropped.
std::array<int, 256> MakeTypingTable() {
  std::array<int, 256> table{};
  // Starting from FoldByte makes the typing fold include the letter-case fold; the assignments
  // below then overwrite single entries.
  for (int b = 0; b < 256; ++b) table[b] = FoldByte(static_cast<unsigned char>(b));
  auto byteOf = [](char32_t ch) { return static_cast<int>(*UnicodeToCp1256(ch)); };
  const int alef = byteOf(U'\u0627');
  for (char32_t hamzaAlef : {U'\u0622', U'\u0623', U'\u0625'}) table[byteOf(hamzaAlef)] = alef;
  table[byteOf(U'\u0629')] = byteOf(U'\u0647');  // taa marbuta, haa
  table[byteOf(U'\u0649')] = byteOf(U'\u064A');  // alef maqsura, yaa
  table[byteOf(U'\u0640')] = kDropped;           // tatweel
  // A mark the code page lacks is skipped, not dereferenced.
  for (char32_t mark = U'\u064B'; mark <= U'\u0652'; ++mark) {
    if (const auto byte = UnicodeToCp1256(mark)) table[*byte] = kDropped;
  }
  return table;
}

}  // namespace

std::string FoldAsTyped(std::string_view text) {
  // Built once, on the first call.
  static const std::array<int, 256> table = MakeTypingTable();
  std::string folded;
  folded.reserve(text.size());
  for (const char c : text) {
    const int byte = table[static_cast<unsigned char>(c)];
    // Dropped bytes make the result shorter than the input; a tatweel between two letters folds to
    // just the two letters.
    if (byte != kDropped) folded += static_cast<char>(byte);
  }
  return folded;
}

}  // namespace qv
