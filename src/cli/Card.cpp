// SPDX-License-Identifier: MIT
// card: the nine lines of the drug card.

#include "core/card/Card.h"
#include "Arguments.h"
#include "CardJson.h"
#include "CliError.h"
#include "Commands.h"
#include "CommonOptions.h"
#include "Console.h"
#include "DataFolder.h"
#include "ListOutput.h"

namespace qv::cli {
namespace {

class CardCommand : public Command {
 public:
  CardCommand()
      : Command("card", "Prints the nine lines of the drug card of SLOT, top to bottom.", {SlotArgumentHelp()},
                {kCardJsonOption}, "qorvanta-cli card 1664",
                "The lines are LLL 3, 4, 0, 8, 9, 11, 13, 15 and 16, exactly as composed. With --json the\n"
                "fields those lines are made of, each as a value of its own.") {}

  // The slot is checked before the data file is loaded, so a bad SLOT stops the command without
  // reading any file.
  int Execute(const Invocation& call) const override {
    const int slot = SlotArgument(call.Arguments().at(0));
    const DrugTable& table = LoadDrugTable(call, TableUse::Records);
    // With --json the fields come straight from the table through CardObject, and no card is
    // composed.
    if (call.IsSet(kCardJsonOption.name)) {
      WriteOutJson(CardObject(table, slot));
      return kExitOk;
    }
    // The card is composed once. CardLines then gives its lines top to bottom, and only the text
    // of each line is kept for printing.
    const Card card = ComposeCard(table, slot);
    std::vector<std::string> lines;
    for (const CardLine& line : CardLines(card)) lines.emplace_back(line.text);
    return PrintLines(lines);
  }
};

}  // namespace

std::unique_ptr<Command> MakeCardCommand() { return std::make_unique<CardCommand>(); }

}  // namespace qv::cli
