// SPDX-License-Identifier: MIT
#include "Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "Cp1256.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {
namespace {

constexpr std::array<unsigned char, 256> MakeFoldTable() {
  std::array<unsigned char, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = static_cast<unsigned char>(b);
  for (int b = 'A'; b <= 'Z'; ++b) table[b] = static_cast<unsigned char>(b - 'A' + 'a');
  table[0x8C] = 0x9C;  // OE ligature, the one non-ASCII Latin capital of the code page
  return table;
}
constexpr auto kFold = MakeFoldTable();

// Every byte's place among the Unicode characters of the folded bytes.
std::array<unsigned char, 256> MakeShownKeys() {
  std::array<char32_t, 256> characters{};
  for (int b = 0; b < 256; ++b) characters[b] = Cp1256ToUnicode(kFold[b]);
  std::array<char32_t, 256> sorted = characters;
  std::sort(sorted.begin(), sorted.end());
  const auto distinctEnd = std::unique(sorted.begin(), sorted.end());
  std::array<unsigned char, 256> keys{};
  for (int b = 0; b < 256; ++b) {
    keys[b] = static_cast<unsigned char>(std::lower_bound(sorted.begin(), distinctEnd, characters[b]) - sorted.begin());
  }
  return keys;
}

void FoldThroughTable(const char* from, std::size_t size, char* into) {
  for (std::size_t i = 0; i < size; ++i) into[i] = static_cast<char>(kFold[static_cast<unsigned char>(from[i])]);
}

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

std::string_view Trim(std::string_view text) {
  // Eight blanks at a time, then byte by byte: a field is mostly its padding.
  constexpr std::uint64_t kEightBlanks = 0x2020202020202020;
  auto eightBlanksAt = [&](std::size_t at) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    return word == kEightBlanks;
  };
  std::size_t first = 0;
  std::size_t end = text.size();
  while (end - first >= 8 && eightBlanksAt(first)) first += 8;
  while (first < end && text[first] == ' ') ++first;
  while (end - first >= 8 && eightBlanksAt(end - 8)) end -= 8;
  while (end > first && text[end - 1] == ' ') --end;
  return text.substr(first, end - first);  // an empty result still points into text
}

unsigned char FoldByte(unsigned char byte) { return kFold[byte]; }

void FoldInto(const char* from, std::size_t size, char* into) {
  std::size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time while they are ASCII (A-Z one compare and one
  // add); a block with a code page letter above 0x7F goes through the table.
  const __m128i toMinus128 = _mm_set1_epi8(static_cast<char>(128 - 'A'));  // 'A' becomes -128
  const __m128i pastZ = _mm_set1_epi8(static_cast<char>(-128 + 26));
  const __m128i toSmall = _mm_set1_epi8(0x20);
  for (; i + 16 <= size; i += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    if (_mm_movemask_epi8(block) != 0) {
      FoldThroughTable(from + i, 16, into + i);
      continue;
    }
    const __m128i capital = _mm_cmplt_epi8(_mm_add_epi8(block, toMinus128), pastZ);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(into + i), _mm_add_epi8(block, _mm_and_si128(capital, toSmall)));
  }
#endif
  FoldThroughTable(from + i, size - i, into + i);
}

void FoldInPlace(char* bytes, std::size_t size) { FoldInto(bytes, size, bytes); }

std::string Fold(std::string_view text) {
  std::string out(text);
  FoldInPlace(out.data(), out.size());
  return out;
}

const std::array<unsigned char, 256>& ShownKeys() {
  static const auto keys = MakeShownKeys();
  return keys;
}

unsigned char ShownKey(unsigned char byte) { return ShownKeys()[byte]; }

int CompareShown(std::string_view a, std::string_view b) {
  const auto& keys = ShownKeys();
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char ka = keys[static_cast<unsigned char>(a[i])];
    const unsigned char kb = keys[static_cast<unsigned char>(b[i])];
    if (ka != kb) return ka < kb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

double NumberValue(std::string_view text) {
  // The longest leading part of the form [sign] digits [. digits] [e [sign]
  // digits], blanks, tabs and line feeds skipped wherever they stand, read in
  // one pass however long it is. Only the first kKeptDigits significant digits
  // are kept, with one more standing for any non-zero digit after them: more
  // than a double's exact decimal form needs, so the rounding is as if every
  // digit were read.
  constexpr std::size_t kKeptDigits = 800;
  constexpr long long kExponentLimit = 1'000'000'000;
  std::size_t i = 0;
  const auto peek = [&]() -> char {
    while (i < text.size() && IsSkipped(text[i])) ++i;
    return i < text.size() ? text[i] : '\0';
  };
  bool negative = false;
  if (peek() == '+' || peek() == '-') negative = text[i++] == '-';
  std::string significant;  // without leading zeros
  bool dropped = false;     // a non-zero digit past kKeptDigits
  long long point = 0;      // the value is 0.<significant> times 10 to this power
  std::size_t digits = 0;
  const auto take = [&](char digit, bool beforePoint) {
    ++digits;
    if (significant.empty() && digit == '0') {
      point -= beforePoint ? 0 : 1;
      return;
    }
    if (significant.size() < kKeptDigits) {
      significant += digit;
    } else {
      dropped = dropped || digit != '0';
    }
    point += beforePoint ? 1 : 0;
  };
  while (IsDigit(peek())) take(text[i++], true);
  if (peek() == '.') {
    ++i;
    while (IsDigit(peek())) take(text[i++], false);
  }
  if (digits == 0) return 0.0;
  if (peek() == 'e' || peek() == 'E') {
    const std::size_t mark = ++i;
    bool exponentNegative = false;
    if (peek() == '+' || peek() == '-') exponentNegative = text[i++] == '-';
    if (IsDigit(peek())) {
      long long exponent = 0;
      while (IsDigit(peek())) exponent = std::min(kExponentLimit, exponent * 10 + (text[i++] - '0'));
      point += exponentNegative ? -exponent : exponent;
    } else {
      i = mark;  // "e" without digits is not part of the number
    }
  }
  if (significant.empty()) return negative ? -0.0 : 0.0;
  if (dropped) significant += '1';
  const std::string form = "0." + significant + "e" + std::to_string(point);
  double value = 0.0;
  const auto result = std::from_chars(form.data(), form.data() + form.size(), value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) value = point < 0 ? 0.0 : HUGE_VAL;  // too small or too large
  return negative ? -value : value;
}

std::string FormatInt16(std::int16_t value) { return std::to_string(value); }

std::string FormatSingle(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
  if (value == 0.0f) return "0";
  // Seven significant digits in scientific form, then laid out without
  // exponent. to_chars gives the text of printf's "%.6e" several times faster.
  char buf[32];
  const auto written =
      std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::scientific, 6);
  std::string_view sci(buf, static_cast<std::size_t>(written.ptr - buf));
  const bool negative = sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  std::string digits;
  digits += sci[0];
  const auto ePos = sci.find('e');
  digits += sci.substr(2, ePos - 2);
  int exponent = 0;
  std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  const int pointAfter = exponent + 1;  // digits before the decimal point
  if (pointAfter <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-pointAfter), '0');
    out += digits;
  } else if (static_cast<std::size_t>(pointAfter) >= digits.size()) {
    out += digits;
    out.append(pointAfter - digits.size(), '0');
  } else {
    out += digits.substr(0, pointAfter);
    out += '.';
    out += digits.substr(pointAfter);
  }
  return out;
}

double PriceValue(float price) {
  if (!std::isfinite(price)) return std::isnan(price) ? std::nan("") : static_cast<double>(price);
  return NumberValue(FormatSingle(price));
}

TypedText TypedText::FromUtf8(std::string_view utf8) {
  TypedText typed;
  const auto chars = DecodeUtf8(utf8);
  if (!chars) {
    typed.representable = false;
    typed.length = static_cast<int>(utf8.size());
    return typed;
  }
  for (char32_t ch : *chars) typed.length += ch >= 0x10000 ? 2 : 1;
  if (auto bytes = Utf8ToCp1256(utf8)) {
    typed.bytes = std::move(*bytes);
  } else {
    typed.representable = false;
  }
  return typed;
}

}  // namespace qv
