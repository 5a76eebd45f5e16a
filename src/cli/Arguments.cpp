// SPDX-License-Identifier: MIT
#include "Arguments.h"

#include <charconv>

#include "CliError.h"
#include "core/data/DrugRecord.h"
#include "core/text/Cp1256.h"

namespace qv::cli {

int IntegerArgument(const std::string& text, int min, int max, const std::string& what) {
  int value = 0;
  // std::from_chars takes an optional leading minus but no plus sign or spaces, and stops at the
  // first character that is not a digit. It gives errc::result_out_of_range when the number does
  // not fit an int.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Each failure gets the same message: empty text, "12x" (end stops before the text ends), a
  // number too large for int, or one outside the range, such as "-1" for SLOT.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
    throw CliError{what + " must be a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                   ", not \"" + text + "\""};
  }
  return value;
}

// The highest slot accepted is kVersionSlot.
int SlotArgument(const std::string& text) { return IntegerArgument(text, 0, kVersionSlot, "SLOT"); }

Argument SlotArgumentHelp() { return {"SLOT", "drug slot, 0 to " + std::to_string(kVersionSlot)}; }

std::string Cp1256Argument(const std::string& text, const std::string& what) {
  auto bytes = Utf8ToCp1256(text);
  // Utf8ToCp1256 gives an empty optional when any character has no byte in the code page, so one
  // such character refuses the whole text.
  if (!bytes) throw CliError{what + " \"" + text + "\" holds a character outside code page 1256"};
  return *bytes;
}

std::string RequiredOption(const Invocation& call, const Option& option, const std::string& command) {
  // An option that is set but empty counts as missing, just like one that is not set.
  if (!call.IsSet(option.name) || call.Value(option.name).empty()) {
    throw CliError{command + " needs --" + option.name + " " + option.valueName};
  }
  return call.Value(option.name);
}

}  // namespace qv::cli
