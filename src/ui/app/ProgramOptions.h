// SPDX-License-Identifier: MIT
#pragma once
// The options of the qorvanta program.

#include <optional>
#include <string>
#include <vector>

namespace qv {

struct ProgramOptions {
  std::optional<std::string> dbDir;       // --db-dir DIR
  std::optional<std::string> screenshot;  // --screenshot FILE
  std::optional<std::string> window;      // --window NAME: what --screenshot saves
  bool help = false;
  bool version = false;
  std::string error;  // not empty: the options could not be read
};

// Read by the command-line rule both programs share (core/cmdline/CommandLine.h).
ProgramOptions ParseProgramOptions(const std::vector<std::string>& args);  // without the program name
std::string UsageText();

}  // namespace qv
