// SPDX-License-Identifier: MIT
#include "Help.h"

#include <QStringList>

#include "CommonOptions.h"
#include "Commands.h"

namespace qv::cli {
namespace {

// Two columns: the term, padded to the widest term, then its description.
QString Columns(const QList<QPair<QString, QString>>& rows) {
  qsizetype width = 0;
  for (const auto& row : rows) width = std::max(width, row.first.size());
  QString text;
  for (const auto& row : rows) text += QStringLiteral("  %1  %2\n").arg(row.first.leftJustified(width), row.second);
  return text;
}

QString OptionTerm(const Option& option) {
  QString term = QStringLiteral("--") + option.name;
  if (option.name == kHelpOption.name) term.prepend(QStringLiteral("-h, "));
  if (!option.valueName.isEmpty()) term += QLatin1Char(' ') + option.valueName;
  return term;
}

QString ArgumentTerm(const Argument& argument) {
  switch (argument.kind) {
    case Argument::Kind::Optional:
      return QStringLiteral("[%1]").arg(argument.name);
    case Argument::Kind::Repeated:
      return argument.name + QStringLiteral("...");
    case Argument::Kind::Required:
      break;
  }
  return argument.name;
}

}  // namespace

QString UsageLine(const Command& command) {
  QStringList parts = {QStringLiteral("qorvanta-cli"), command.Name(), QStringLiteral("[options]")};
  for (const auto& argument : command.Arguments()) parts << ArgumentTerm(argument);
  return parts.join(QLatin1Char(' '));
}

QString ProgramHelp() {
  QList<QPair<QString, QString>> commands;
  QString examples;
  for (const auto& command : AllCommands()) {
    commands.append({command->Name(), command->Description()});
    examples += QStringLiteral("  %1\n").arg(command->Example());
  }
  QList<QPair<QString, QString>> options;
  for (const auto& option : kCommonOptions) options.append({OptionTerm(option), option.description});

  return QStringLiteral(
             "Usage: qorvanta-cli [--db-dir DIR] COMMAND [options] [arguments]\n"
             "Runs the rules of Qorvanta on its data files, and converts them from and to CSV.\n"
             "\nCommands:\n%1"
             "\nOptions of every command:\n%2"
             "\nOptions may stand before or after the command name and among the arguments;\n"
             "\"--\" ends them, so that a text beginning with \"-\" can follow. Texts are UTF-8.\n"
             "Exit status: 0 on success (an empty list included), 2 on any error.\n"
             "'qorvanta-cli help COMMAND' or 'qorvanta-cli COMMAND --help' describes a command;\n"
             "'qorvanta-cli --version' names the program's version.\n"
             "\nExamples:\n%3")
      .arg(Columns(commands), Columns(options), examples);
}

QString CommandHelp(const Command& command) {
  QList<QPair<QString, QString>> arguments;
  for (const auto& argument : command.Arguments()) arguments.append({argument.name, argument.description});
  QList<QPair<QString, QString>> options;
  for (const auto& option : command.Options()) options.append({OptionTerm(option), option.description});
  for (const auto& option : kCommonOptions) options.append({OptionTerm(option), option.description});

  QString text = QStringLiteral("Usage: %1\n%2\n").arg(UsageLine(command), command.Description());
  if (!command.Details().isEmpty()) text += command.Details() + QLatin1Char('\n');
  if (!arguments.isEmpty()) text += QStringLiteral("\nArguments:\n") + Columns(arguments);
  text += QStringLiteral("\nOptions:\n") + Columns(options);
  text += QStringLiteral("\nExample:\n  %1\n").arg(command.Example());
  return text;
}

}  // namespace qv::cli
