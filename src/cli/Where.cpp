// SPDX-License-Identifier: MIT
// where: the data folder the commands read, and why that one.

#include <system_error>

#include "CliError.h"
#include "Commands.h"
#include "Console.h"
#include "DataFolder.h"
#include "history/ReleaseInUse.h"
#include "history/ReleaseRecording.h"

namespace qv::cli {
namespace {

QString Why(DataFolderSource source) {
  switch (source) {
    case DataFolderSource::DbDirOption:
      return QStringLiteral("given with --db-dir, which overrides every other place");
    case DataFolderSource::PerUser:
      return QStringLiteral("the per-user data folder holds QVB.Dll, and it is looked in first");
    case DataFolderSource::BesideProgram:
      return QStringLiteral("the first place that holds QVB.Dll: Files/DBI beside the program");
    case DataFolderSource::Installed:
      return QStringLiteral("the first place that holds QVB.Dll: the installed share folder");
    case DataFolderSource::NoneFound:
      break;
  }
  return QStringLiteral("no place holds QVB.Dll; commands name this folder when they cannot read it");
}

QString Holding(const std::filesystem::path& folder) {
  if (folder.empty()) return QStringLiteral("(none: there is no home folder)");
  std::error_code ec;
  const bool holds = std::filesystem::exists(folder / kDrugFileName, ec);
  return FromPath(folder) + (holds ? QStringLiteral("  holds QVB.Dll") : QStringLiteral("  no QVB.Dll"));
}

class WhereCommand : public Command {
 public:
  WhereCommand()
      : Command(QStringLiteral("where"), QStringLiteral("Prints the data folder the commands read, and why that one."),
                {}, {}, QStringLiteral("qorvanta-cli where"),
                QStringLiteral("The first line is the folder alone; then the reason and every place looked in, in\n"
                               "order; then the release in use as the release history knows it (its id and the\n"
                               "date of its data). Exits with 2 when no place holds QVB.Dll.")) {}

  int Execute(const Invocation& call) const override {
    DataFolderPlaces places;
    const DataFolderChoice choice = ChosenDataFolder(call, places);
    QString text = FromPath(choice.folder) + QLatin1Char('\n') + QStringLiteral("why: ") + Why(choice.source) +
                   QStringLiteral("\nlooked in, in order:\n");
    text += QStringLiteral("  per-user            ") + Holding(places.perUser) + QLatin1Char('\n');
    text += QStringLiteral("  beside the program  ") + Holding(places.beside) + QLatin1Char('\n');
    text += QStringLiteral("  installed           ") + Holding(places.installed) + QLatin1Char('\n');
    if (choice.source != DataFolderSource::NoneFound) {
      text += QStringLiteral("release in use: ") +
              QString::fromStdString(FindReleaseInUse(HistoryFilePath(), choice.folder).text) + QLatin1Char('\n');
    }
    WriteOut(text.toUtf8().toStdString());
    if (choice.source == DataFolderSource::NoneFound) throw CliError{QStringLiteral("no data folder holds QVB.Dll")};
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<Command> MakeWhereCommand() { return std::make_unique<WhereCommand>(); }

}  // namespace qv::cli
