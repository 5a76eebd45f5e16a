// SPDX-License-Identifier: MIT
// qorvanta-cli: the rules of Qorvanta on the command line, and the importer
// and exporter of its data files.

#include <string>
#include <vector>

#include "CliError.h"
#include "Console.h"
#include "Run.h"
#include "core/text/Cp1256.h"

int main(int argc, char** argv) {
  // Arguments are UTF-8 bytes; a byte sequence that is not UTF-8 is refused
  // rather than read as something else.
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && !qv::DecodeUtf8(argv[i])) {
      qv::cli::WriteError("argument " + std::to_string(i) + " is not valid UTF-8");
      return qv::cli::kExitError;
    }
    arguments.emplace_back(argv[i]);
  }
  return qv::cli::Run(arguments);
}
