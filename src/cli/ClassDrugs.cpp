// SPDX-License-Identifier: MIT
// class-drugs: the drugs a level click of the classification browser lists.

#include "Arguments.h"
#include "CommonOptions.h"
#include "Commands.h"
#include "DataFolder.h"
#include "ListOutput.h"
#include "core/classes/Classes.h"

namespace qv::cli {
namespace {

class ClassDrugsCommand : public Command {
 public:
  ClassDrugsCommand()
      : Command("class-drugs", "Lists the drugs that a level click in the classification browser collects.",
                {{"TEXT", "the class text as the browser lists it"}, {"LEVEL", "the level label clicked, 1 to 3"}},
                kListOptions, "qorvanta-cli class-drugs Antibiotics.Penicillins.Aminopenicillins 2",
                "As if class TEXT were chosen in the browser and level label LEVEL clicked: the drugs\n"
                "whose class holds the class text up to that level, letter case ignored.") {}

  int Execute(const Invocation& call) const override {
    // TEXT is turned into code page 1256 bytes before it is split. A character outside the code
    // page therefore stops the command before any data file is loaded.
    const auto levels = SplitClassLevels(Cp1256Argument(call.Arguments().at(0), "TEXT"));
    // LEVEL outside 1..3 is refused here too, before the drug table is read.
    const int level = IntegerArgument(call.Arguments().at(1), 1, 3, "LEVEL");
    const DrugTable& table = LoadDrugTable(call, TableUse::Search);
    ClassResultTable result;
    // Only the class text up to `level` is matched. With
    // "Antibiotics.Penicillins.Aminopenicillins" and LEVEL 2, drugs of any class that holds
    // Antibiotics.Penicillins are collected.
    result.CollectLevel(table, levels, level);
    // The collected drugs become the same result list the other list commands print, so --slots,
    // --json and --details work as they do for search.
    return PrintResultList(call, table, result.ToResultList(table));
  }
};

}  // namespace

std::unique_ptr<Command> MakeClassDrugsCommand() { return std::make_unique<ClassDrugsCommand>(); }

}  // namespace qv::cli
