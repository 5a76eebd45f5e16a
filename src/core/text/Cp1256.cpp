// SPDX-License-Identifier: MIT
#include "Cp1256.h"

#include <array>

namespace qv {
namespace {

// Bytes 0x80..0xFF; bytes below 0x80 are ASCII. Checked byte for byte
// against glibc's iconv "CP1256" by the tests.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0679, 0x2039, 0x0152, 0x0686, 0x0698, 0x0688,  // 88
    0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA,  // 98
    0x00A0, 0x060C, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x061B, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x061F,  // B8
    0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627,  // C0
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F,  // C8
    0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x00D7,  // D0
    0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,  // D8
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7,  // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0649, 0x064A, 0x00EE, 0x00EF,  // E8
    0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7,  // F0
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,  // F8
};

}  // namespace

// A byte below 0x80 is returned as its own code point; a higher byte indexes the table at byte -
// 0x80, so byte 0xC7 reads entry 0x47.
char32_t Cp1256ToUnicode(unsigned char byte) {
  return byte < 0x80 ? char32_t(byte) : char32_t(kHighHalf[byte - 0x80]);
}

// Characters below 0x80 return at once as their own byte. Any other character is searched for by
// scanning all 128 table entries in order, and the result is 0x80 plus the index of the first
// match. When no entry matches, the result is empty.
std::optional<unsigned char> UnicodeToCp1256(char32_t ch) {
  if (ch < 0x80) return static_cast<unsigned char>(ch);
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    if (kHighHalf[i] == ch) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

// The code point range picks the length: one byte below 0x80, two below 0x800, three below
// 0x10000, four otherwise. Example: U+0627 takes the two-byte branch, giving 0xC0|(0x627>>6) =
// 0xD8, then 0x80|(0x627&0x3F) = 0xA7.
void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

std::string Cp1256ToUtf8(std::string_view bytes) {
  std::string out;
  // The input size is a lower bound on the output, since each byte becomes one to three UTF-8
  // bytes (table entries are char16_t, so they stay below 0x10000).
  out.reserve(bytes.size());
  // Runs of ASCII bytes, most of a name, are their own UTF-8 and go in whole.
  std::size_t ascii = 0;
  // `ascii` marks where the pending ASCII run starts. Each high byte flushes the run before it,
  // appends its own UTF-8 form and moves the mark past itself. Example "ab\xC7c": at i = 2, "ab"
  // goes in, then the form of 0xC7, and ascii becomes 3.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) continue;
    out.append(bytes.substr(ascii, i - ascii));
    AppendUtf8(out, Cp1256ToUnicode(byte));
    ascii = i + 1;
  }
  // Flushes the ASCII run left after the last high byte; empty input gives an empty string.
  out.append(bytes.substr(ascii));
  return out;
}

std::optional<std::u32string> DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t ch = 0;
    // `least` is the smallest value a sequence of this length may encode; a smaller result is an
    // overlong form and is refused below.
    char32_t least = 0;
    if (lead < 0x80) {
      ch = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, ch = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, ch = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, ch = lead & 0x07, least = 0x10000;
    } else {
      return std::nullopt;
    }
    // Refuses a sequence cut short by the end of the text. Example: "\xC3" alone has i = 0 and
    // extra = 1, and 0 + 1 >= 1.
    if (i + extra >= utf8.size() && extra > 0) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(utf8[i + k]);
      if ((cont & 0xC0) != 0x80) return std::nullopt;
      ch = (ch << 6) | (cont & 0x3F);
    }
    // Example: C0 80 decodes to 0, below least 0x80, so it is refused as overlong.
    if (ch < least || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return std::nullopt;
    out += ch;
    i += 1 + extra;
  }
  return out;
}

// All or nothing: a single character the code page lacks discards the whole text, and no partial
// bytes are returned.
std::optional<std::string> Utf8ToCp1256(std::string_view utf8) {
  const auto chars = DecodeUtf8(utf8);
  if (!chars) return std::nullopt;
  std::string out;
  out.reserve(chars->size());
  for (char32_t ch : *chars) {
    const auto byte = UnicodeToCp1256(ch);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
  }
  return out;
}

}  // namespace qv
