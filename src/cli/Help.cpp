// SPDX-License-Identifier: MIT
#include "Help.h"

#include "Commands.h"
#include "CommonOptions.h"
#include "TablePrinter.h"

namespace qv::cli {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Two columns: the term, padded to the widest term, then its description.
std::string Columns(const Rows& rows) { return TableText(rows, kIndentedColumns); }

// Builds the left column for an option: "--name", with "-h, " in front for the help option only,
// and the value name after a space; e.g. the date option with value name YYYY-MM-DD gives "--date
// YYYY-MM-DD".
std::string OptionTerm(const Option& option) {
  std::string term = "--" + option.name;
  if (option.name == kHelpOption.name) term = "-h, " + term;
  if (!option.valueName.empty()) term += ' ' + option.valueName;
  return term;
}

// Optional arguments show in brackets and repeated ones end in "..."; required ones show as the
// bare name.
std::string ArgumentTerm(const Argument& argument) {
  switch (argument.kind) {
    case Argument::Kind::Optional: return "[" + argument.name + "]";
    case Argument::Kind::Repeated: return argument.name + "...";
    case Argument::Kind::Required:
      // Required breaks out so that the bare name after the switch covers it, and also any kind
      // value the cases do not list.
      break;
  }
  return argument.name;
}

}  // namespace

// Arguments follow in the order the command declares them, e.g. "qorvanta-cli history [options]
// ACTION DIR|RELEASE".
std::string UsageLine(const Command& command) {
  std::string line = "qorvanta-cli " + command.Name() + " [options]";
  for (const auto& argument : command.Arguments()) line += ' ' + ArgumentTerm(argument);
  return line;
}

// The commands table lists each command of AllCommands with its description, one example line is
// gathered per command, and only the common options are listed; a command's own options appear
// only in CommandHelp.
std::string ProgramHelp() {
  Rows commands;
  std::string examples;
  for (const auto& command : AllCommands()) {
    commands.push_back({command->Name(), command->Description()});
    examples += "  " + command->Example() + "\n";
  }
  Rows options;
  for (const auto& option : kCommonOptions) options.push_back({OptionTerm(option), option.description});

  return "Usage: qorvanta-cli [--db-dir DIR] COMMAND [options] [arguments]\n"
         "Runs the rules of Qorvanta on its data files, and converts them from and to CSV.\n"
         "\nCommands:\n" +
         Columns(commands) + "\nOptions of every command:\n" + Columns(options) +
         "\nOptions may stand before or after the command name and among the arguments;\n"
         "\"--\" ends them, so that a text beginning with \"-\" can follow. Texts are UTF-8.\n"
         "Exit status: 0 on success (an empty list included), 2 on any error.\n"
         "'qorvanta-cli help COMMAND' or 'qorvanta-cli COMMAND --help' describes a command;\n"
         "'qorvanta-cli --version' names the program's version.\n"
         "\nExamples:\n" +
         examples;
}

std::string CommandHelp(const Command& command) {
  Rows arguments;
  for (const auto& argument : command.Arguments()) arguments.push_back({argument.name, argument.description});
  Rows options;
  for (const auto& option : command.Options()) options.push_back({OptionTerm(option), option.description});
  // The common options follow the command's own, so the command's options head the table.
  for (const auto& option : kCommonOptions) options.push_back({OptionTerm(option), option.description});

  std::string text = "Usage: " + UsageLine(command) + "\n" + command.Description() + "\n";
  // Details are optional; when present they sit right under the one-line description.
  if (!command.Details().empty()) text += command.Details() + '\n';
  // A command without arguments gets no Arguments heading, while the Options heading is always
  // printed.
  if (!arguments.empty()) text += "\nArguments:\n" + Columns(arguments);
  text += "\nOptions:\n" + Columns(options);
  text += "\nExample:\n  " + command.Example() + "\n";
  return text;
}

}  // namespace qv::cli
