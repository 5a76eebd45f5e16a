// SPDX-License-Identifier: MIT
// where: the data folder the commands read, and why that one.

#include <system_error>

#include "CliError.h"
#include "Commands.h"
#include "Console.h"
#include "DataFolder.h"
#include "HistoryAccess.h"

namespace qv::cli {
namespace {

// Turns the chosen source into the "why:" line. NoneFound, and any value the switch leaves, ends
// at the final return.
std::string Why(DataFolderSource source) {
  switch (source) {
    case DataFolderSource::DbDirOption: return "given with --db-dir, which overrides every other place";
    case DataFolderSource::PerUser:
      return "the per-user data folder holds " + std::string(kDrugFileName) + ", and it is looked in first";
    case DataFolderSource::BesideProgram:
      // Joined as the system joins names: Files\DBI on Windows.
      return "the first place that holds " + std::string(kDrugFileName) + ": " + FromPath(DataFolderUnder({})) +
             " beside the program";
    case DataFolderSource::Installed:
      return "the first place that holds " + std::string(kDrugFileName) + ": the installed share folder";
    case DataFolderSource::NoneFound: break;
  }
  return "no place holds " + std::string(kDrugFileName) + "; commands name this folder when they cannot read it";
}

std::string Holding(const std::filesystem::path& folder) {
  // An empty place prints a note instead of a path.
  if (folder.empty()) return "(none: there is no home folder)";
  std::error_code ec;
  // The error_code overload means an unreadable place counts as "no" rather than throwing.
  const bool holds = std::filesystem::exists(folder / kDrugFileName, ec);
  return FromPath(folder) + (holds ? "  holds " : "  no ") + kDrugFileName;
}

class WhereCommand : public Command {
 public:
  WhereCommand()
      : Command("where", "Prints the data folder the commands read, and why that one.", {}, {}, "qorvanta-cli where",
                "The first line is the folder alone; then the reason and every place looked in, in\n"
                "order; then the release in use as the release history knows it (its id and the\n"
                "date of its data). Exits with 2 when no place holds " +
                    std::string(kDrugFileName) +
                    ", or the folder given\n"
                    "with --db-dir holds none.") {}

  int Execute(const Invocation& call) const override {
    DataFolderPlaces places;
    // ChosenDataFolder fills `places` with every place it looked in, whichever one it chose.
    const DataFolderChoice choice = ChosenDataFolder(call, places);
    std::string text = FromPath(choice.folder) + "\nwhy: " + Why(choice.source) + "\nlooked in, in order:\n";
    text += "  per-user            " + Holding(places.perUser) + '\n';
    text += "  beside the program  " + Holding(places.beside) + '\n';
    text += "  installed           " + Holding(places.installed) + '\n';
    // The release history is read only when a folder was chosen.
    if (choice.source != DataFolderSource::NoneFound) {
      text += "release in use: " + ReleaseInUseText(choice.folder) + '\n';
    }
    // The report is written before the checks below, so it still appears when the command fails.
    WriteOut(text);
    if (choice.source == DataFolderSource::NoneFound)
      throw CliError{"no data folder holds " + std::string(kDrugFileName)};
    std::error_code ec;
    // A --db-dir folder is chosen even when it lacks the file. This check turns that case into a
    // failure, after the report has been printed.
    if (choice.source == DataFolderSource::DbDirOption && !std::filesystem::exists(choice.folder / kDrugFileName, ec)) {
      throw CliError{FromPath(choice.folder) + " holds no " + kDrugFileName};
    }
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<Command> MakeWhereCommand() { return std::make_unique<WhereCommand>(); }

}  // namespace qv::cli
