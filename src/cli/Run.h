// SPDX-License-Identifier: MIT
#pragma once
// Parses the command line and runs the command it names.

#include <map>
#include <string>
#include <vector>

namespace qv::cli {

// `arguments` as the program received them (UTF-8), the program's name
// first. Returns the exit code.
int Run(const std::vector<std::string>& arguments);

inline const std::string kBatchCommandName = "batch";

// Options a batch gives every line of it, by name.
using GivenOptions = std::map<std::string, std::string>;

// One line of a batch, in the same words as a command line (the program's
// name first): a line may not start another batch nor give --db-dir, which
// belongs to the batch and comes in `batchOptions`. Prints through WriteOut;
// throws CliError when the line fails. Returns the exit code.
int RunBatchLine(const std::vector<std::string>& arguments, const GivenOptions& batchOptions);

}  // namespace qv::cli
