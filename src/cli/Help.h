// SPDX-License-Identifier: MIT
#pragma once
// The help texts, made from the command descriptions.

#include <QString>

#include "Command.h"

namespace qv::cli {

QString ProgramHelp();
QString CommandHelp(const Command& command);
// "qorvanta-cli search [options] BOX TEXT [REFINE]"
QString UsageLine(const Command& command);

}  // namespace qv::cli
