// SPDX-License-Identifier: MIT
// Typed numbers and the number forms: the input as a typed text (number
// value, typed-text conversion, drug code), and its first bytes as a 4-byte
// float and a 16-bit integer for the card's number forms.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "core/drugcode/DrugCode.h"
#include "core/text/Cp1256.h"
#include "core/text/Text.h"

namespace {

using namespace qv;

// Digits that count in a plain decimal form: no sign, point, or zeros at either end.
std::size_t SignificantDigits(std::string form) {
  std::erase(form, '.');
  if (!form.empty() && form.front() == '-') form.erase(0, 1);
  const auto first = form.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  return form.find_last_not_of('0') - first + 1;
}

bool IsPlainDecimal(std::string_view form) {
  if (!form.empty() && form.front() == '-') form.remove_prefix(1);
  const auto point = form.find('.');
  const auto whole = form.substr(0, point);
  if (whole.empty() || whole.find_first_not_of("0123456789") != std::string_view::npos) return false;
  if (point == std::string_view::npos) return true;
  const auto fraction = form.substr(point + 1);
  return !fraction.empty() && fraction.find_first_not_of("0123456789") == std::string_view::npos &&
         fraction.back() != '0';
}

void CheckSingle(float value) {
  const std::string form = FormatSingle(value);
  if (std::isnan(value)) return FUZZ_CHECK(form == "NaN");
  if (std::isinf(value)) return FUZZ_CHECK(form == (value > 0 ? "Inf" : "-Inf"));
  FUZZ_CHECK(IsPlainDecimal(form));
  FUZZ_CHECK(SignificantDigits(form) <= 7);
  const double read = NumberValue(form);
  FUZZ_CHECK(PriceValue(value) == read);
  FUZZ_CHECK(std::fabs(read - value) <= 5.0000001e-7 * std::fabs(value));
}

void CheckTyped(std::string_view input) {
  const double value = NumberValue(input);
  FUZZ_CHECK(!std::isnan(value));

  const TypedText typed = TypedText::FromUtf8(input);
  if (!DecodeUtf8(input)) FUZZ_CHECK(!typed.representable);
  if (typed.representable) FUZZ_CHECK(Cp1256ToUtf8(typed.bytes) == input);
  FUZZ_CHECK(typed.length >= 0);

  const std::string code = DrugCode(input);
  FUZZ_CHECK(code.empty() || code.size() == 5);
  if (value > 0 && std::isfinite(value)) {
    for (char letter : code) FUZZ_CHECK(CodeLetter(CodeDigit(std::string(1, letter))) == std::string(1, letter));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::AsText(data, size);
  CheckTyped(input);
  if (size >= sizeof(float)) {
    float value;
    std::memcpy(&value, data, sizeof value);
    CheckSingle(value);
  }
  if (size >= sizeof(std::int16_t)) {
    std::int16_t value;
    std::memcpy(&value, data, sizeof value);
    FUZZ_CHECK(NumberValue(FormatInt16(value)) == value);
  }
  return 0;
}
