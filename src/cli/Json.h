// SPDX-License-Identifier: MIT
#pragma once
// The one way qorvanta-cli writes JSON: values are built as
// nlohmann::ordered_json (keys in the order given) and written compact by
// JsonText. Numbers are written as the program always wrote them: a whole
// number up to 2^53 without a point, any other the shorter of its fixed and
// exponent forms of the fewest digits that read back the same ("0.001",
// "5e-04", "1.5e+17"); a number that is not finite is null.

#include <string>

#include <nlohmann/json.hpp>

namespace qv::cli {

using Json = nlohmann::ordered_json;

// Compact JSON text of `value`; a text that is not valid UTF-8 has its bad
// bytes replaced by U+FFFD.
std::string JsonText(const Json& value);

// A number as JsonText writes it.
std::string JsonNumberText(double value);

}  // namespace qv::cli
