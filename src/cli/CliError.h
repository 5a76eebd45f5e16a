// SPDX-License-Identifier: MIT
#pragma once
// How a command stops with a message: it throws a CliError, which the
// dispatcher prints on stderr before it exits with the error's code. Nothing
// of the core throws; this stays inside the command-line program.

#include <QString>

namespace qv::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 2;  // bad arguments, unreadable or refused input, failed output

struct CliError {
  QString message;
  int exitCode = kExitError;
};

}  // namespace qv::cli
