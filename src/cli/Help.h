// SPDX-License-Identifier: MIT
#pragma once
// The help texts, made from the command descriptions.

#include <string>

#include "Command.h"

namespace qv::cli {

std::string ProgramHelp();
std::string CommandHelp(const Command& command);
// "qorvanta-cli search [options] BOX TEXT [REFINE]"
std::string UsageLine(const Command& command);

}  // namespace qv::cli
