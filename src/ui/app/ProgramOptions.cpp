// SPDX-License-Identifier: MIT
#include "ProgramOptions.h"

#include "ScreenshotWindow.h"
#include "core/cmdline/CommandLine.h"
#include "core/data/DataFiles.h"

namespace qv {

ProgramOptions ParseProgramOptions(const std::vector<std::string>& args) {
  // Each option lists its short and long names. true marks an option that takes a value.
  CommandLine line(
      {{{"h", "help"}}, {{"v", "version"}}, {{"db-dir"}, true}, {{"screenshot"}, true}, {{"window"}, true}});
  ProgramOptions options;
  if (!line.Parse(args)) {
    options.error = line.ErrorText();
    return options;
  }
  // Positional arguments are rejected, and only the first one is named in the error.
  if (!line.Positional().empty()) {
    options.error = "Unexpected argument '" + line.Positional().front() + "'.";
    return options;
  }
  options.help = line.IsSet("help");
  options.version = line.IsSet("version");
  // An option that is not set becomes nullopt, which keeps "not given" apart from a given empty
  // value.
  auto value = [&](const std::string& name) {
    return line.IsSet(name) ? std::optional<std::string>(line.Value(name)) : std::nullopt;
  };
  options.dbDir = value("db-dir");
  options.screenshot = value("screenshot");
  options.window = value("window");
  // These checks run once parsing is done, so the order of the options does not matter.
  if (options.window) {
    if (!options.screenshot) {
      options.error = "--window needs --screenshot";
    } else if (!IsScreenshotWindow(*options.window)) {
      options.error = "--window takes changes, price-history, recent or suggest, not '" + *options.window + "'";
    }
  }
  return options;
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
