// SPDX-License-Identifier: MIT
// family: the dosage-form family of a drug.

#include "Arguments.h"
#include "Commands.h"
#include "DataFolder.h"
#include "ListOutput.h"
#include "core/alternatives/Alternatives.h"

namespace qv::cli {
namespace {

class FamilyCommand : public Command {
 public:
  FamilyCommand()
      : Command("family", "Prints the dosage-form family of SLOT; an empty line for none.", {SlotArgumentHelp()}, {},
                "qorvanta-cli family 1664") {}

  // Reads the slot from the first argument, loads the drug table's records and prints a single
  // line.
  int Execute(const Invocation& call) const override {
    const int slot = SlotArgument(call.Arguments().at(0));
    const DrugTable& table = LoadDrugTable(call, TableUse::Records);
    // An empty family from DosageFamily prints as an empty line, which is what the description
    // promises for a drug with no family.
    return PrintLines({std::string(DosageFamily(table, slot))});
  }
};

}  // namespace

std::unique_ptr<Command> MakeFamilyCommand() { return std::make_unique<FamilyCommand>(); }

}  // namespace qv::cli
