// SPDX-License-Identifier: MIT
// card: the nine lines of the drug card.

#include "Arguments.h"
#include "Commands.h"
#include "DataFolder.h"
#include "ListOutput.h"
#include "core/card/Card.h"

namespace qv::cli {
namespace {

class CardCommand : public Command {
 public:
  CardCommand()
      : Command("card", "Prints the nine lines of the drug card of SLOT, top to bottom.",
                {{"SLOT", "drug slot, 0 to 12000"}}, {}, "qorvanta-cli card 1664",
                "The lines are LLL 3, 4, 0, 8, 9, 11, 13, 15 and 16, exactly as composed.") {}

  int Execute(const Invocation& call) const override {
    const int slot = SlotArgument(call.Arguments().at(0));
    const DrugTable& table = LoadDrugTable(call, TableUse::Records);
    const Card card = ComposeCard(table, slot);
    std::vector<std::string> lines;
    for (int index : kCardLines) lines.push_back(card.line[index]);
    return PrintLines(lines);
  }
};

}  // namespace

std::unique_ptr<Command> MakeCardCommand() { return std::make_unique<CardCommand>(); }

}  // namespace qv::cli
