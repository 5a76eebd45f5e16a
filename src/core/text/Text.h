// SPDX-License-Identifier: MIT
#pragma once
// Small text rules shared by every part of the program: trimming, letter-case
// folding, the number value of a typed text and the number forms of the card.
// All functions work on code page 1256 bytes unless they say otherwise.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Removes leading and trailing blanks (0x20 only; tabs and other characters stay).
std::string_view Trim(std::string_view text);

// Letter-case folding for searches: ASCII A-Z and the one Latin capital of the
// code page (0x8C, OE) become small letters; every other byte is itself.
unsigned char FoldByte(unsigned char byte);
std::string Fold(std::string_view text);
void FoldInPlace(char* bytes, std::size_t size);
// Writes the folded form of `size` bytes at `from` to `into` (which may be `from`).
void FoldInto(const char* from, std::size_t size, char* into);

// Orders two texts as the result list shows them: by the Unicode characters
// of their folded bytes, so letter case is ignored. Negative, 0 or positive.
int CompareShown(std::string_view a, std::string_view b);
// The place of a byte in that order: CompareShown orders two texts as plain
// byte comparison orders the texts of their keys.
unsigned char ShownKey(unsigned char byte);

// An ASCII digit, whatever the locale.
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// ShownKey of every byte, for loops that read it without a call per byte.
const std::array<unsigned char, 256>& ShownKeys();

// The number value of a text: the longest leading part that reads as a decimal
// number, with blanks, tabs and line feeds skipped wherever they stand, "." as
// the only decimal point, an optional sign and exponent; 0 when the text does
// not begin with a number. Works on UTF-8 as well as on code page 1256 text.
double NumberValue(std::string_view text);

// A 16-bit integer as plain decimal text.
std::string FormatInt16(std::int16_t value);

// A 4-byte float rounded to at most seven significant digits, "." as the
// decimal point, no trailing zeros, no point when whole, no exponent.
std::string FormatSingle(float value);

// The price value of a stored price: its seven-digit text read back as a
// number, so the float nearest 12.3 has the value 12.3 exactly.
double PriceValue(float price);

// A text typed by the user: its code page 1256 bytes when every character has
// one, and its length in characters as the toolkit counts them (UTF-16 units).
struct TypedText {
  std::string bytes;         // code page 1256; empty when not representable
  bool representable = true; // false: the text matches nothing
  int length = 0;            // characters typed

  static TypedText FromUtf8(std::string_view utf8);
};

}  // namespace qv
