// SPDX-License-Identifier: MIT
#pragma once
// Windows code page 1256 (Arabic), the single-byte encoding of every text in
// the data files. Inside the core a text is a std::string of code page 1256
// bytes; it becomes Unicode (UTF-8) only at the edges, through the two
// conversion functions below.

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The Unicode character of one code page 1256 byte. Every byte has one.
char32_t Cp1256ToUnicode(unsigned char byte);

// The code page 1256 byte of a Unicode character, or nothing when the code
// page has no such character.
std::optional<unsigned char> UnicodeToCp1256(char32_t ch);

// Code page 1256 bytes to UTF-8. Never fails.
std::string Cp1256ToUtf8(std::string_view bytes);

// UTF-8 to code page 1256 bytes; nothing when the text is not valid UTF-8 or
// holds a character outside the code page.
std::optional<std::string> Utf8ToCp1256(std::string_view utf8);

// Decodes UTF-8 into code points; nothing when the text is not valid UTF-8
// (overlong forms, surrogates and values past U+10FFFF are refused).
std::optional<std::u32string> DecodeUtf8(std::string_view utf8);

// Appends the UTF-8 form of one code point.
void AppendUtf8(std::string& out, char32_t ch);

}  // namespace qv
