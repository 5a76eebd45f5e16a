// SPDX-License-Identifier: MIT
#include "Run.h"

#include <algorithm>
#include <set>

#include "CliError.h"
#include "Commands.h"
#include "CommonOptions.h"
#include "Console.h"
#include "DataFolder.h"
#include "Help.h"
#include "core/Version.h"
#include "core/cmdline/CommandLine.h"

namespace qv::cli {
namespace {

// The help option also answers to "h"; every other option has only its own name.
std::vector<std::string> OptionNames(const Option& option) {
  if (option.name == kHelpOption.name) return {"h", option.name};
  return {option.name};
}

// One parser knows the options of every command, so that an option may stand
// before the command name as well as after it; each option found is checked
// against the command afterwards. Made once: a batch parses many lines.
const std::vector<OptionSpec>& AllOptions() {
  // Built once on the first call: the common options first, then each command's options in command
  // order.
  static const std::vector<OptionSpec> specs = [] {
    std::vector<OptionSpec> list;
    std::set<std::string> added;
    auto add = [&](const Option& option) {
      // An option name shared by several commands is added once, the first time it is seen; it
      // takes a value when its valueName is not empty.
      if (!added.insert(option.name).second) return;
      list.push_back({OptionNames(option), !option.valueName.empty()});
    };
    for (const auto& option : kCommonOptions) add(option);
    for (const auto& command : AllCommands()) {
      for (const auto& option : command->Options()) add(option);
    }
    return list;
  }();
  return specs;
}

// Checks every name of each option, so "h" counts as the help option here.
bool CommandTakes(const Command& command, const std::string& optionName) {
  auto matches = [&](const Option& option) {
    const auto names = OptionNames(option);
    return std::find(names.begin(), names.end(), optionName) != names.end();
  };
  return std::any_of(kCommonOptions.begin(), kCommonOptions.end(), matches) ||
         std::any_of(command.Options().begin(), command.Options().end(), matches);
}

// Marked noreturn so callers need no return after it.
[[noreturn]] void Fail(const std::string& message) { throw CliError{message}; }

int ShowHelp(const std::vector<std::string>& topics) {
  if (topics.empty()) {
    WriteOut(ProgramHelp());
    return kExitOk;
  }
  const Command* command = FindCommand(topics.front());
  // Help exists only for exactly one known command; anything else fails and lists every topic
  // given.
  if (!command || topics.size() > 1) {
    std::string named;
    for (const auto& topic : topics) named += (named.empty() ? "" : " ") + topic;
    Fail("no help for \"" + named + "\"; the commands are listed by 'qorvanta-cli --help'");
  }
  WriteOut(CommandHelp(*command));
  return kExitOk;
}

std::string CheckArgumentCount(const Command& command, std::size_t given) {
  const int min = command.MinArguments();
  const int max = command.MaxArguments();
  const auto count = static_cast<int>(given);
  // Returns an empty string when the count fits; a negative max means there is no upper limit.
  if (count >= min && (max < 0 || count <= max)) return {};
  // Example: min 1, max 2 and 3 given gives "takes 1 to 2 argument(s), 3 given".
  const std::string expected = min == max ? std::to_string(min)
                               : max < 0  ? "at least " + std::to_string(min)
                                          : std::to_string(min) + " to " + std::to_string(max);
  return command.Name() + " takes " + expected + " argument(s), " + std::to_string(given) +
         " given\nUsage: " + UsageLine(command);
}

// Runs one command line; throws CliError when it fails. `batchOptions` are
// the options of a batch, given to every line of it.
int Dispatch(const std::vector<std::string>& arguments, const GivenOptions* batchOptions) {
  // "--version" alone names the program's version; after "import" it takes the database version.
  if (arguments.size() == 2 && arguments[1] == "--version") {
    // This applies only when "--version" is the sole argument after the program name; in any other
    // position it goes to the parser.
    WriteOut("qorvanta-cli " + std::string(kProgramVersion) + "\n");
    return kExitOk;
  }
  CommandLine line(AllOptions());
  // arguments[0] is the program name and is skipped; an empty vector is parsed as it is.
  if (!line.Parse({arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end()})) {
    Fail(line.ErrorText() + "\nA text that begins with \"-\" goes after \"--\"; see 'qorvanta-cli --help'.");
  }
  std::vector<std::string> positional = line.Positional();
  if (positional.empty()) {
    // --help with no command shows the program help.
    if (line.IsSet(kHelpOption.name)) return ShowHelp({});
    Fail("no command given; see 'qorvanta-cli --help'");
  }
  const std::string name = positional.front();
  positional.erase(positional.begin());
  // "help" takes the remaining positionals as topics.
  if (name == "help") return ShowHelp(positional);

  const Command* command = FindCommand(name);
  if (!command) Fail("unknown command \"" + name + "\"; see 'qorvanta-cli --help'");
  // --help after a command shows that command's help before any other check is made.
  if (line.IsSet(kHelpOption.name)) return ShowHelp({name});
  if (batchOptions) {
    // Lines of a batch may neither start a nested batch nor change the data folder.
    if (name == kBatchCommandName) Fail("a batch cannot start another batch");
    if (line.IsSet(kDbDirOption.name)) Fail("--db-dir is given to batch itself, not on a line");
  }

  std::vector<std::string> seen;
  // The parser accepts the options of every command, so each option found is checked here against
  // this command and the common options.
  for (const std::string& option : line.FoundNames()) {
    if (!CommandTakes(*command, option)) {
      std::string message = name + " has no option --";
      message.append(option).append("\nUsage: ").append(UsageLine(*command));
      Fail(message);
    }
    // The last value would silently win: a repeated option is a mistake to point out.
    if (std::find(seen.begin(), seen.end(), option) != seen.end()) {
      Fail("--" + option + " is given more than once; give it once");
    }
    seen.push_back(option);
  }
  // The argument count is checked only after the options, so an option error is reported first.
  if (const std::string problem = CheckArgumentCount(*command, positional.size()); !problem.empty()) Fail(problem);
  // A batch line gets the batch's options; a single run gets an empty set.
  return command->Execute(Invocation(line, positional, batchOptions ? *batchOptions : GivenOptions{}));
}

}  // namespace

int Run(const std::vector<std::string>& arguments) {
  // StartRun is called before any output is written.
  StartRun();
  try {
    const int code = Dispatch(arguments, nullptr);
    FinishOutput();
    return code;
  } catch (const CliError& error) {
    // Output buffered so far is dropped before the error message is written, and the error's own
    // exit code is returned.
    AbandonOutput();
    WriteError(error.message);
    return error.exitCode;
  }
}

int RunBatchLine(const std::vector<std::string>& arguments, const GivenOptions& batchOptions) {
  // Nothing is caught here: a CliError reaches the batch that called it.
  return Dispatch(arguments, &batchOptions);
}

}  // namespace qv::cli
