// SPDX-License-Identifier: MIT
#pragma once
// Reading the positional arguments that are not free text.

#include <string>

#include <QString>

#include "Command.h"

namespace qv::cli {

// A whole decimal number from `min` to `max`; throws CliError naming `what`
// otherwise.
int IntegerArgument(const QString& text, int min, int max, const QString& what);

// A drug slot, 0..12000.
int SlotArgument(const QString& text);

// A text as code page 1256 bytes; throws CliError naming `what` when it holds
// a character the code page does not have.
std::string Cp1256Argument(const QString& text, const QString& what);

// The value of an option the command cannot do without; throws CliError
// when it is missing or empty.
QString RequiredOption(const Invocation& call, const Option& option, const QString& command);

}  // namespace qv::cli
