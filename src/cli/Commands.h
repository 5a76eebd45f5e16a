// SPDX-License-Identifier: MIT
#pragma once
// Every command of qorvanta-cli, in the order the help lists them.

#include <memory>
#include <string>
#include <vector>

#include "Command.h"

namespace qv::cli {

// Each factory such as MakeCardCommand returns a new object of a class kept in an anonymous
// namespace in its own file. These declarations are the only way to reach those classes.
std::unique_ptr<Command> MakeSearchCommand();
std::unique_ptr<Command> MakePriceRangeCommand();
std::unique_ptr<Command> MakeLookupCommand();
std::unique_ptr<Command> MakeSuggestCommand();
std::unique_ptr<Command> MakeCardCommand();
std::unique_ptr<Command> MakeAlternativesCommand();
std::unique_ptr<Command> MakeCompareCommand();
std::unique_ptr<Command> MakeFamilyCommand();
std::unique_ptr<Command> MakeClassesCommand();
std::unique_ptr<Command> MakeClassLevelsCommand();
std::unique_ptr<Command> MakeClassDrugsCommand();
std::unique_ptr<Command> MakeCodeCommand();
std::unique_ptr<Command> MakeImportCommand();
std::unique_ptr<Command> MakeExportCommand();
// batch runs the command lines it reads inside the same process, one after another.
std::unique_ptr<Command> MakeBatchCommand();
std::unique_ptr<Command> MakeWhereCommand();
std::unique_ptr<Command> MakeInstallDbCommand();
std::unique_ptr<Command> MakeRollbackDbCommand();
std::unique_ptr<Command> MakeDiffCommand();
std::unique_ptr<Command> MakeHistoryCommand();
std::unique_ptr<Command> MakeReleasesCommand();
std::unique_ptr<Command> MakeChangesCommand();
std::unique_ptr<Command> MakePriceHistoryCommand();

// Returns the one shared list, built on its first call. The list owns every command.
const std::vector<std::unique_ptr<Command>>& AllCommands();
// Returns a pointer into AllCommands without passing ownership, or nullptr when no command has
// that name.
const Command* FindCommand(const std::string& name);

}  // namespace qv::cli
