// SPDX-License-Identifier: MIT
#pragma once
// Reading the positional arguments that are not free text.

#include <string>

#include "Command.h"

namespace qv::cli {

// A whole decimal number from `min` to `max`; throws CliError naming `what`
// otherwise.
int IntegerArgument(const std::string& text, int min, int max, const std::string& what);

// A drug slot, 0..12000, and the SLOT argument of a command that takes one.
int SlotArgument(const std::string& text);
Argument SlotArgumentHelp();

// A text as code page 1256 bytes; throws CliError naming `what` when it holds
// a character the code page does not have.
std::string Cp1256Argument(const std::string& text, const std::string& what);

// The value of an option the command cannot do without; throws CliError
// when it is missing or empty.
std::string RequiredOption(const Invocation& call, const Option& option, const std::string& command);

}  // namespace qv::cli
