// SPDX-License-Identifier: MIT
#pragma once
// The one rule for a command's output form: --json or --csv, which exclude
// each other; neither prints the command's text.

#include "Command.h"

namespace qv::cli {

enum class OutputForm { Text, AsJson, AsCsv };

// What the options of `call` ask for; throws CliError when both are given.
OutputForm ChosenOutputForm(const Invocation& call);

}  // namespace qv::cli
