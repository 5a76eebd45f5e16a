// SPDX-License-Identifier: MIT
#pragma once
// How a command stops with a message: it throws a CliError, which the
// dispatcher prints on stderr before it exits with the error's code. Nothing
// of the core or of the CSV library throws; this stays inside the
// command-line program.

#include <string>

namespace qv::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 2;  // bad arguments, unreadable or refused input, failed output

struct CliError {
  std::string message;  // UTF-8
  int exitCode = kExitError;
};

}  // namespace qv::cli
