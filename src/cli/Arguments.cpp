// SPDX-License-Identifier: MIT
#include "Arguments.h"

#include <charconv>

#include "CliError.h"
#include "core/data/DrugRecord.h"
#include "core/text/Cp1256.h"

namespace qv::cli {

int IntegerArgument(const QString& text, int min, int max, const QString& what) {
  const std::string bytes = text.toStdString();
  int value = 0;
  const auto [end, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
  if (bytes.empty() || error != std::errc() || end != bytes.data() + bytes.size() || value < min || value > max) {
    throw CliError{QStringLiteral("%1 must be a whole number from %2 to %3, not \"%4\"").arg(what).arg(min).arg(max).arg(text)};
  }
  return value;
}

int SlotArgument(const QString& text) { return IntegerArgument(text, 0, kVersionSlot, QStringLiteral("SLOT")); }

std::string Cp1256Argument(const QString& text, const QString& what) {
  auto bytes = Utf8ToCp1256(text.toStdString());
  if (!bytes) throw CliError{QStringLiteral("%1 \"%2\" holds a character outside code page 1256").arg(what, text)};
  return *bytes;
}

QString RequiredOption(const Invocation& call, const Option& option, const QString& command) {
  if (!call.IsSet(option.name) || call.Value(option.name).isEmpty()) {
    throw CliError{QStringLiteral("%1 needs --%2 %3").arg(command, option.name, option.valueName)};
  }
  return call.Value(option.name);
}

}  // namespace qv::cli
