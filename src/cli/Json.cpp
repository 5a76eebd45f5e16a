// SPDX-License-Identifier: MIT
#include "Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "Console.h"

namespace qv::cli {
namespace {

// The innermost live CapturedJson, or null while JSON goes to standard output; each CapturedJson
// keeps the one it replaced, so nested captures unwind in reverse order.
CapturedJson* capturedJson = nullptr;

// Whole numbers up to this magnitude survive the trip to long long and back, so they print as
// integers; a larger whole such as 1e20 takes the digits path instead.
constexpr double kLargestExactWhole = 9007199254740992.0;  // 2^53

// The shortest digits of a finite, non-zero magnitude and where the decimal
// point goes: value = 0.DIGITS x 10^point.
struct Digits {
  std::string digits;
  int point = 0;
};

// With no precision given, std::to_chars in scientific form yields the shortest digits that read
// back the same. Example: 0.0015 gives "1.5e-03", so digits "15" and exponent -3.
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
  // std::from_chars does not accept a leading '+', so it is stepped over; a '-' stays and is
  // parsed as part of the number.
  std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);
  // Scientific form has one digit before the point, so the point lies one place past the exponent:
  // exponent -3 gives point -2 (0.15 x 10^-2), and 1.5e+17 gives point 18.
  result.point = exponent + 1;
  return result;
}

std::string FixedForm(const Digits& d) {
  const int count = static_cast<int>(d.digits.size());
  // Zeros go between the point and the digits. Example: digits "15", point -2 gives "0.0015".
  if (d.point <= 0) return "0." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
  // Zeros are padded up to the point. Example: digits "15", point 18 gives "15" followed by 16
  // zeros.
  if (d.point >= count) return d.digits + std::string(static_cast<std::size_t>(d.point - count), '0');
  // The point falls inside the digits. Example: digits "15", point 1 gives "1.5".
  return d.digits.substr(0, static_cast<std::size_t>(d.point)) + '.' +
         d.digits.substr(static_cast<std::size_t>(d.point));
}

std::string ExponentForm(const Digits& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += '.' + d.digits.substr(1);
  const int exponent = d.point - 1;
  const std::string number = std::to_string(std::abs(exponent));
  // The exponent always gets at least two digits and an explicit sign. Example: point -2 gives
  // exponent -3 and "1.5e-03"; point 18 gives "1.5e+17".
  return text + (exponent < 0 ? "e-" : "e+") + (number.size() < 2 ? "0" : "") + number;
}

// Recurses through arrays and objects, so a single float at any depth sends the whole enclosing
// value down the element-by-element path.
bool HoldsFraction(const Json& value) {
  if (value.is_number_float()) return true;
  return value.is_structured() && std::any_of(value.begin(), value.end(), HoldsFraction);
}

void Write(const Json& value, std::string& out) {
  // nlohmann writes everything but a number with a fraction as we do: a
  // value without one goes out in one call, not element by element.
  if (!HoldsFraction(value)) {
    // The replace handler substitutes U+FFFD for invalid UTF-8 instead of throwing.
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return;
  }
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        if (!first) out += ',';
        first = false;
        // Each key is dumped as a Json string, so it gets the same escaping and byte replacement
        // as any other string.
        out += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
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
    // Floats are routed through JsonNumberText rather than nlohmann's dump, so every float follows
    // the shortest-form rule.
    default: out += JsonNumberText(value.get<double>());  // the only value left: a number with a fraction
  }
}

}  // namespace

std::string JsonNumberText(double value) {
  if (!std::isfinite(value)) return "null";
  // A non-finite value has already returned "null". Example: -3.0 equals its trunc and prints
  // "-3"; 2.5 does not equal its trunc and goes on to the digits path.
  if (value == std::trunc(value) && std::fabs(value) <= kLargestExactWhole) {
    return std::to_string(static_cast<long long>(value));
  }
  const Digits digits = ShortestDigits(std::fabs(value));
  const std::string fixed = FixedForm(digits);
  const std::string exponent = ExponentForm(digits);
  // The two forms are compared on length without the sign, and a tie goes to fixed. Example: 0.001
  // gives "0.001" against "1e-03", both 5 characters, so fixed wins; 0.0005 gives "0.0005" (6)
  // against "5e-04" (5), so the exponent form wins.
  return (value < 0 ? "-" : "") + (fixed.size() <= exponent.size() ? fixed : exponent);
}

std::string JsonText(const Json& value) {
  std::string out;
  Write(value, out);
  return out;
}

void WriteOutJson(Json value) {
  if (capturedJson != nullptr) {
    // While a capture is live, nothing is printed, and each new value replaces the one kept
    // before.
    capturedJson->value = std::move(value);
    return;
  }
  WriteOutLine(JsonText(value));
}

// The constructor pushes this capture and the destructor restores the previous one, so captures
// must end in reverse order of their start.
CapturedJson::CapturedJson() : previous_(capturedJson) { capturedJson = this; }

CapturedJson::~CapturedJson() { capturedJson = previous_; }

}  // namespace qv::cli
