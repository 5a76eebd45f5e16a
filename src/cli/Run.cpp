// SPDX-License-Identifier: MIT
#include "Run.h"

#include <algorithm>

#include <QCommandLineParser>
#include <QSet>

#include "CliError.h"
#include "Commands.h"
#include "CommonOptions.h"
#include "Console.h"
#include "DataFolder.h"
#include "Help.h"
#include "core/Version.h"

namespace qv::cli {
namespace {

QStringList OptionNames(const Option& option) {
  if (option.name == kHelpOption.name) return {QStringLiteral("h"), option.name};
  return {option.name};
}

// One parser knows the options of every command, so that an option may stand
// before the command name as well as after it; each option found is checked
// against the command afterwards.
void AddAllOptions(QCommandLineParser& parser) {
  QSet<QString> added;
  auto add = [&](const Option& option) {
    if (added.contains(option.name)) return;
    added.insert(option.name);
    parser.addOption(QCommandLineOption(OptionNames(option), option.description, option.valueName));
  };
  for (const auto& option : kCommonOptions) add(option);
  for (const auto& command : AllCommands()) {
    for (const auto& option : command->Options()) add(option);
  }
}

bool CommandTakes(const Command& command, const QString& optionName) {
  auto matches = [&](const Option& option) { return OptionNames(option).contains(optionName); };
  return std::any_of(kCommonOptions.begin(), kCommonOptions.end(), matches) ||
         std::any_of(command.Options().begin(), command.Options().end(), matches);
}

[[noreturn]] void Fail(const QString& message) { throw CliError{message}; }

int ShowHelp(const QStringList& topics) {
  if (topics.isEmpty()) {
    WriteOut(ProgramHelp().toUtf8().toStdString());
    return kExitOk;
  }
  const Command* command = FindCommand(topics.first());
  if (!command || topics.size() > 1) {
    Fail(QStringLiteral("no help for \"%1\"; the commands are listed by 'qorvanta-cli --help'")
             .arg(topics.join(QLatin1Char(' '))));
  }
  WriteOut(CommandHelp(*command).toUtf8().toStdString());
  return kExitOk;
}

QString CheckArgumentCount(const Command& command, qsizetype given) {
  const int min = command.MinArguments();
  const int max = command.MaxArguments();
  if (given >= min && (max < 0 || given <= max)) return {};
  const QString expected = min == max    ? QString::number(min)
                           : max < 0     ? QStringLiteral("at least %1").arg(min)
                                         : QStringLiteral("%1 to %2").arg(min).arg(max);
  return QStringLiteral("%1 takes %2 argument(s), %3 given\nUsage: %4")
      .arg(command.Name(), expected)
      .arg(given)
      .arg(UsageLine(command));
}

// Runs one command line; throws CliError when it fails. `batchOptions` are
// the options of a batch, given to every line of it; `printsJson` is set
// when the line runs a command with --json.
int Dispatch(const QStringList& arguments, const QMap<QString, QString>* batchOptions, bool* printsJson) {
  // "--version" alone names the program's version; after "import" it takes the database version.
  if (arguments.size() == 2 && arguments[1] == QLatin1String("--version")) {
    WriteOut(QStringLiteral("qorvanta-cli %1\n").arg(QLatin1String(kProgramVersion)).toStdString());
    return kExitOk;
  }
  QCommandLineParser parser;
  AddAllOptions(parser);
  if (!parser.parse(arguments)) {
    Fail(parser.errorText() +
         QStringLiteral("\nA text that begins with \"-\" goes after \"--\"; see 'qorvanta-cli --help'."));
  }
  QStringList positional = parser.positionalArguments();
  if (positional.isEmpty()) {
    if (parser.isSet(kHelpOption.name)) return ShowHelp({});
    Fail(QStringLiteral("no command given; see 'qorvanta-cli --help'"));
  }
  const QString name = positional.takeFirst();
  if (name == QLatin1String("help")) return ShowHelp(positional);

  const Command* command = FindCommand(name);
  if (!command) Fail(QStringLiteral("unknown command \"%1\"; see 'qorvanta-cli --help'").arg(name));
  if (parser.isSet(kHelpOption.name)) return ShowHelp({name});
  if (batchOptions) {
    if (name == kBatchCommandName) Fail(QStringLiteral("a batch cannot start another batch"));
    if (parser.isSet(kDbDirOption.name)) Fail(QStringLiteral("--db-dir is given to batch itself, not on a line"));
  }

  QStringList seen;
  for (const QString& option : parser.optionNames()) {
    if (!CommandTakes(*command, option)) {
      Fail(QStringLiteral("%1 has no option --%2\nUsage: %3").arg(name, option, UsageLine(*command)));
    }
    // The last value would silently win: a repeated option is a mistake to point out.
    if (seen.contains(option)) Fail(QStringLiteral("--%1 is given more than once; give it once").arg(option));
    seen.append(option);
  }
  if (const QString problem = CheckArgumentCount(*command, positional.size()); !problem.isEmpty()) Fail(problem);
  if (printsJson) *printsJson = parser.isSet(kJsonOption.name);
  return command->Execute(Invocation(parser, positional, batchOptions ? *batchOptions : QMap<QString, QString>{}));
}

}  // namespace

int Run(const QStringList& arguments) {
  StartRun();
  try {
    return Dispatch(arguments, nullptr, nullptr);
  } catch (const CliError& error) {
    WriteError(error.message);
    return error.exitCode;
  }
}

int RunBatchLine(const QStringList& arguments, const QMap<QString, QString>& batchOptions, bool& printsJson) {
  printsJson = false;
  return Dispatch(arguments, &batchOptions, &printsJson);
}

}  // namespace qv::cli
