// SPDX-License-Identifier: MIT
#include "Scan.h"

#include <bit>
#include <cstdint>
#include <cstring>

// Not on Windows: GCC there cannot align the stack for the 32-byte values AVX2 spills.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(_WIN32)
#include <immintrin.h>
#define QV_SCAN_AVX2 1
#endif

#include "../text/Text.h"

namespace qv {
namespace {

// A short haystack: memmem's setup would cost more than the search.
const char* FindShort(std::string_view haystack, std::string_view needle) {
  const auto at = haystack.find(needle);
  return at == std::string_view::npos ? nullptr : haystack.data() + at;
}

#ifdef QV_SCAN_AVX2
// 32 start positions at a time: keep those where the needle's first and last
// bytes both match, and compare the bytes between only there. Kept for the
// budget of a search at least 20x an in-memory SQLite LIKE: the search of the
// drug information (several MB) is the row nearest that line even so, and
// the C library's memmem goes about one byte at a time.
// Bit k set: the needle (n bytes) may start at p + k.
__attribute__((target("avx2"), always_inline)) inline std::uint32_t Candidates(const char* p, std::size_t n,
                                                                              __m256i first, __m256i last) {
  const __m256i atFirst = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i atLast = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + n - 1));
  return static_cast<std::uint32_t>(
      _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(atFirst, first), _mm256_cmpeq_epi8(atLast, last))));
}

// The first candidate of `mask` (bit k: position p + k) where the whole needle matches.
const char* FirstMatch(const char* p, std::uint64_t mask, std::string_view needle) {
  for (; mask != 0; mask &= mask - 1) {
    const char* at = p + std::countr_zero(mask);
    if (needle.size() == 2 || std::memcmp(at + 1, needle.data() + 1, needle.size() - 2) == 0) return at;
  }
  return nullptr;
}

__attribute__((target("avx2"))) const char* FindAvx2(const char* from, const char* end, std::string_view needle) {
  const std::size_t n = needle.size();
  const __m256i first = _mm256_set1_epi8(needle.front());
  const __m256i last = _mm256_set1_epi8(needle.back());
  const char* p = from;
  // Two blocks per step, tested together: most steps find nothing.
  for (; end - p >= static_cast<std::ptrdiff_t>(n + 63); p += 64) {
    const std::uint64_t mask = Candidates(p, n, first, last) | std::uint64_t{Candidates(p + 32, n, first, last)} << 32;
    if (mask == 0) continue;
    if (const char* at = FirstMatch(p, mask, needle)) return at;
  }
  for (; end - p >= static_cast<std::ptrdiff_t>(n + 31); p += 32) {
    if (const char* at = FirstMatch(p, Candidates(p, n, first, last), needle)) return at;
  }
  return FindShort({p, static_cast<std::size_t>(end - p)}, needle);
}
#endif

bool FieldHas(std::string_view field, const FieldTest& test) {
  if (test.trimmed) field = Trim(field);
  if (test.folded.empty()) return true;
  if (test.beginsWith) return field.substr(0, test.folded.size()) == test.folded;
  return FindBytes(field, test.folded) != nullptr;
}

// Whether a trimmed field could lose an occurrence of the text: only when the
// text begins or ends with a blank, since any other occurrence lies between
// the field's first and last character that are not blank.
bool NeedsTrimming(const FieldTest& test) {
  return test.trimmed && !test.folded.empty() && (test.folded.front() == ' ' || test.folded.back() == ' ');
}

// Every slot whose field contains the text, found by searching the whole folded
// column at once and mapping each hit back to its slot.
std::vector<int> ColumnHits(const DrugTable& table, const FieldTest& test) {
  const auto& index = table.Index();
  const std::size_t width = Info(test.field).width;
  const std::size_t total = (static_cast<std::size_t>(table.SlotCount()) + 1) * width;
  const char* column = index.Column(test.field);
  const std::size_t length = test.folded.size();
  std::vector<int> slots;
  std::size_t pos = width;  // slot 1
  while (pos < total) {
    const char* hit = FindBytes({column + pos, total - pos}, test.folded);
    if (!hit) break;
    const std::size_t at = hit - column;
    const std::size_t slot = at / width;
    if (at % width + length <= width) slots.push_back(static_cast<int>(slot));
    pos = (slot + 1) * width;  // any later hit in this slot would cross its end too
  }
  return slots;
}

}  // namespace

const char* FindBytes(std::string_view haystack, std::string_view needle) {
  if (needle.size() == 1) return static_cast<const char*>(std::memchr(haystack.data(), needle[0], haystack.size()));
  if (haystack.size() < 64) return FindShort(haystack, needle);
#ifdef QV_SCAN_AVX2
  static const bool hasAvx2 = __builtin_cpu_supports("avx2");
  if (hasAvx2 && needle.size() >= 2) return FindAvx2(haystack.data(), haystack.data() + haystack.size(), needle);
#endif
#ifdef _WIN32
  return FindShort(haystack, needle);  // the Windows C library has no memmem
#else
  return static_cast<const char*>(memmem(haystack.data(), haystack.size(), needle.data(), needle.size()));
#endif
}

FieldTest MakeTest(Field field, std::string_view text, bool beginsWith) {
  return FieldTest{field, Fold(text), beginsWith, false};
}

bool Passes(const DrugTable::SearchIndex& index, int slot, const FieldTest& test) {
  return FieldHas(index.Folded(test.field, slot), test);
}

std::vector<int> ScanSlots(const DrugTable& table, std::span<const FieldTest> tests) {
  const auto& index = table.Index();
  std::vector<int> slots;
  if (tests.empty()) return slots;
  // Every test must pass, so any one can pick the slots and the others filter
  // them: the column search drives, on the longest text, which finds fewest.
  auto searchesColumn = [](const FieldTest& t) { return !t.beginsWith && !t.folded.empty() && !NeedsTrimming(t); };
  std::size_t driver = 0;
  for (std::size_t k = 1; k < tests.size(); ++k) {
    const bool better = searchesColumn(tests[k]) &&
                        (!searchesColumn(tests[driver]) || tests[k].folded.size() > tests[driver].folded.size());
    if (better) driver = k;
  }
  if (searchesColumn(tests[driver])) {
    slots = ColumnHits(table, tests[driver]);
  } else {
    slots.reserve(table.SlotCount());
    for (int slot = 1; slot <= table.SlotCount(); ++slot) {
      if (Passes(index, slot, tests[driver])) slots.push_back(slot);
    }
  }
  for (std::size_t k = 0; k < tests.size(); ++k) {
    if (k == driver) continue;
    std::erase_if(slots, [&](int slot) { return !Passes(index, slot, tests[k]); });
  }
  return slots;
}

}  // namespace qv
