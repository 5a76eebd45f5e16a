// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <string_view>

#include "ScreenshotWindow.h"
#include "core/data/DataFiles.h"

namespace qv {
namespace {

// "--name VALUE" or "--name=VALUE"; true when `args[i]` is that option.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name,
               std::optional<std::string>& value, std::string& error) {
  // A missing value still returns true, so the caller tries no other name, and the error then ends
  // the parse.
  const std::string& arg = args[i];
  if (arg == name) {
    if (i + 1 >= args.size()) {
      error = std::string(name) + " needs a value";
      return true;
    }
    // Incrementing i here consumes the next word, even one that starts with "--". For example,
    // "--db-dir --help" takes "--help" as the folder.
    value = args[++i];
    return true;
  }
  // The '=' check keeps "--db-dirx" from matching. "--db-dir=" gives an empty value.
  if (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 && arg[name.size()] == '=') {
    value = arg.substr(name.size() + 1);
    return true;
  }
  return false;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  // Parsing stops at the first error, so only that error is reported.
  for (std::size_t i = 0; i < args.size() && line.error.empty(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--version" || arg == "-v") {
      line.version = true;
    } else if (TakeValue(args, i, "--db-dir", line.dbDir, line.error) ||
               TakeValue(args, i, "--screenshot", line.screenshot, line.error) ||
               TakeValue(args, i, "--window", line.window, line.error)) {
      continue;
    } else {
      line.error = "unknown option: " + arg;
    }
  }
  // These checks run after the loop, so option order does not matter: "--window recent
  // --screenshot a.png" is accepted.
  if (line.error.empty() && line.window) {
    if (!line.screenshot) {
      line.error = "--window needs --screenshot";
    } else if (!IsScreenshotWindow(*line.window)) {
      line.error = "--window takes changes, price-history, recent or suggest, not '" + *line.window + "'";
    }
  }
  return line;
}

std::string UsageText() {
  // Wrapping the first file name in std::string turns each following + into string concatenation.
  return "Usage: qorvanta [options]\n"
         "Desktop reference for the medicines of one national market.\n"
         "\n"
         "Options:\n"
         "  --db-dir DIR       read " +
         std::string(kDrugFileName) + " and " + kClassFileName +
         " from DIR\n"
         "  --screenshot FILE  save the main window as a PNG once it has started, then exit;\n"
         "                     messages go to stderr instead of waiting for a click\n"
         "  --window NAME      with --screenshot: save that window instead, opened as a user\n"
         "                     opens it: changes (F9), price-history (F6), recent (F2), or\n"
         "                     suggest (\"Did you mean:\" under the trade-name box)\n"
         "  -h, --help         show this help and exit\n"
         "  -v, --version      show the version and exit\n"
         "\n"
         "Without --db-dir the data folder is " +
         DataFolderOrderText() + ".\n";
}

}  // namespace qv
