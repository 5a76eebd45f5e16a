// SPDX-License-Identifier: MIT
#pragma once
// The one way qorvanta-cli writes JSON: values are built as
// nlohmann::ordered_json (keys in the order given) and written compact by
// JsonText. Numbers are written as the program always wrote them: a whole
// number up to 2^53 without a point, any other the shorter of its fixed and
// exponent forms of the fewest digits that read back the same ("0.001",
// "5e-04", "1.5e+17"); a number that is not finite is null.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace qv::cli {

using Json = nlohmann::ordered_json;

// Compact JSON text of `value`; a text that is not valid UTF-8 has its bad
// bytes replaced by U+FFFD.
std::string JsonText(const Json& value);

// A number as JsonText writes it.
std::string JsonNumberText(double value);

// What a command prints with --json: one value, as JsonText and a line end
// on standard output (WriteOutLine), or, while a CapturedJson exists, kept
// there as the value it is.
void WriteOutJson(Json value);

// A batch answers with the value a command printed, put into its answer as
// a value (never as printed text).
class CapturedJson {
 public:
  CapturedJson();
  ~CapturedJson();
  CapturedJson(const CapturedJson&) = delete;
  CapturedJson& operator=(const CapturedJson&) = delete;

  std::optional<Json> value;  // the last value printed

 private:
  CapturedJson* previous_;
};

}  // namespace qv::cli
