// SPDX-License-Identifier: MIT
#include "Commands.h"

namespace qv::cli {

const std::vector<std::unique_ptr<Command>>& AllCommands() {
  // The list is built once, on the first call, as a static local that C++ initialises only once.
  // It lives until the program ends, so pointers taken from it stay valid.
  static const std::vector<std::unique_ptr<Command>> commands = [] {
    std::vector<std::unique_ptr<Command>> list;
    // The commands are kept in the order they are pushed here. FindCommand searches them in this
    // order.
    list.push_back(MakeSearchCommand());
    list.push_back(MakePriceRangeCommand());
    list.push_back(MakeLookupCommand());
    list.push_back(MakeSuggestCommand());
    list.push_back(MakeCardCommand());
    list.push_back(MakeAlternativesCommand());
    list.push_back(MakeCompareCommand());
    list.push_back(MakeFamilyCommand());
    list.push_back(MakeClassesCommand());
    list.push_back(MakeClassLevelsCommand());
    list.push_back(MakeClassDrugsCommand());
    list.push_back(MakeCodeCommand());
    list.push_back(MakeImportCommand());
    list.push_back(MakeExportCommand());
    list.push_back(MakeBatchCommand());
    list.push_back(MakeWhereCommand());
    list.push_back(MakeInstallDbCommand());
    list.push_back(MakeRollbackDbCommand());
    list.push_back(MakeDiffCommand());
    list.push_back(MakeHistoryCommand());
    list.push_back(MakeReleasesCommand());
    list.push_back(MakeChangesCommand());
    list.push_back(MakePriceHistoryCommand());
    return list;
  }();
  return commands;
}

// A linear search by exact, case-sensitive name. If two commands shared a name, the first one
// pushed would win.
const Command* FindCommand(const std::string& name) {
  for (const auto& command : AllCommands()) {
    if (command->Name() == name) return command.get();
  }
  // An unknown name gives nullptr, and the caller must check for it.
  return nullptr;
}

}  // namespace qv::cli
