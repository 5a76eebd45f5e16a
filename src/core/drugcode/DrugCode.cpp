// SPDX-License-Identifier: MIT
#include "DrugCode.h"

#include <cmath>

#include "../text/Text.h"

namespace qv {
namespace {
// One capital letter per digit 0..9, all different.
constexpr std::string_view kCodeLetters = "KQRVNTZHMX";
}  // namespace

std::string CodeLetter(int digit) {
  if (digit < 0 || digit > 9) return {};
  return std::string(1, kCodeLetters[digit]);
}

int CodeDigit(std::string_view ch) {
  if (ch.size() != 1) return 0;
  const auto at = kCodeLetters.find(ch.front());
  return at == std::string_view::npos ? 0 : static_cast<int>(at);
}

std::string DrugCode(std::string_view valueText) {
  const double n = NumberValue(valueText);
  std::string code;
  if (std::isinf(n)) return code;  // no slot is that large
  if (n > 0) {
    // The last five digits of 100000 + n, each written as its letter.
    const long long lastFive = static_cast<long long>(std::fmod(std::floor(n), 100000.0));
    std::string digits = std::to_string(100000 + lastFive);
    for (char d : digits.substr(digits.size() - 5)) code += CodeLetter(d - '0');
  } else if (n == 0) {
    // The reverse: the first five characters read back as digits.
    for (std::size_t i = 0; i < 5; ++i) {
      code += std::to_string(CodeDigit(i < valueText.size() ? valueText.substr(i, 1) : std::string_view()));
    }
  }
  return code;
}

std::string DrugCode(int slot) { return DrugCode(std::to_string(slot)); }

}  // namespace qv
