// SPDX-License-Identifier: MIT
#include "Json.h"

#include <charconv>
#include <cmath>

namespace qv::cli {
namespace {

constexpr double kLargestExactWhole = 9007199254740992.0;  // 2^53

// The shortest digits of a finite, non-zero magnitude and where the decimal
// point goes: value = 0.DIGITS x 10^point.
struct Digits {
  std::string digits;
  int point = 0;
};

Digits ShortestDigits(double magnitude) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t e = text.find('e');
  Digits result;
  for (char c : text.substr(0, e)) {
    if (c != '.') result.digits += c;
  }
  int exponent = 0;
  const std::string_view exponentText = text.substr(e + 1);
  std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);
  result.point = exponent + 1;
  return result;
}

std::string FixedForm(const Digits& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.point <= 0) return "0." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
  if (d.point >= count) return d.digits + std::string(static_cast<std::size_t>(d.point - count), '0');
  return d.digits.substr(0, static_cast<std::size_t>(d.point)) + '.' +
         d.digits.substr(static_cast<std::size_t>(d.point));
}

std::string ExponentForm(const Digits& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += '.' + d.digits.substr(1);
  const int exponent = d.point - 1;
  const std::string number = std::to_string(std::abs(exponent));
  return text + (exponent < 0 ? "e-" : "e+") + (number.size() < 2 ? "0" : "") + number;
}

// The bytes of the UTF-8 sequence that starts `text` (whose first byte is
// 0x80 or above), or 0 when it is not a valid one: no overlong forms, no
// surrogates, nothing past U+10FFFF.
std::size_t SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  const auto within = [&](std::size_t i, unsigned low, unsigned high) { return byte(i) >= low && byte(i) <= high; };
  const unsigned lead = byte(0);
  if (lead >= 0xC2 && lead <= 0xDF) return within(1, 0x80, 0xBF) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned high = lead == 0xED ? 0x9F : 0xBF;
    return within(1, low, high) && within(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
    return within(1, low, high) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

// A valid UTF-8 text as nlohmann's dump writes a string: '"' and '\\' and the
// control characters escaped (short forms where JSON has them, else \u00xx),
// every other character as it is. False, with nothing appended, for a text
// that is not valid UTF-8, whose bad bytes the dump replaces.
bool AppendValidString(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out += '"';
  std::size_t plain = 0;  // the start of the bytes not yet appended
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t length = SequenceLength(text.substr(i));
      if (length == 0) {
        out.resize(start);
        return false;
      }
      i += length;
      continue;
    }
    if (c >= 0x20 && c != '"' && c != '\\') {
      ++i;
      continue;
    }
    out.append(text.substr(plain, i - plain));
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      default: {
        constexpr char kHex[] = "0123456789abcdef";
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
      }
    }
    plain = ++i;
  }
  out.append(text.substr(plain));
  out += '"';
  return true;
}

void Write(const Json& value, std::string& out) {
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, key);
        out += ':';
        Write(member, out);
      }
      out += '}';
      return;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& element : value) {
        if (!first) out += ',';
        first = false;
        Write(element, out);
      }
      out += ']';
      return;
    }
    case Json::value_t::number_float: out += JsonNumberText(value.get<double>()); return;
    case Json::value_t::string: AppendJsonString(out, value.get_ref<const std::string&>()); return;
    default: out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

}  // namespace

std::string JsonNumberText(double value) {
  if (!std::isfinite(value)) return "null";
  if (value == std::trunc(value) && std::fabs(value) <= kLargestExactWhole) {
    return std::to_string(static_cast<long long>(value));
  }
  const Digits digits = ShortestDigits(std::fabs(value));
  const std::string fixed = FixedForm(digits);
  const std::string exponent = ExponentForm(digits);
  return (value < 0 ? "-" : "") + (fixed.size() <= exponent.size() ? fixed : exponent);
}

void AppendJsonString(std::string& out, std::string_view utf8) {
  if (!AppendValidString(out, utf8))
    out += Json(std::string(utf8)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string JsonText(const Json& value) {
  std::string out;
  Write(value, out);
  return out;
}

}  // namespace qv::cli
