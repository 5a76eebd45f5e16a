// SPDX-License-Identifier: MIT
// code: the five-letter drug code of a slot.

#include "Arguments.h"
#include "CliError.h"
#include "Commands.h"
#include "Console.h"
#include "core/drugcode/DrugCode.h"

namespace qv::cli {
namespace {

class CodeCommand : public Command {
 public:
  CodeCommand()
      : Command("code", "Prints the five-letter drug code of SLOT.", {SlotArgumentHelp()}, {}, "qorvanta-cli code 1664",
                "The code \"DRUGCODE\" shows for the drug on the card. Reads no data file.") {}

  int Execute(const Invocation& call) const override {
    // The code comes from the slot number alone, so no data file is loaded. A slot outside
    // 0..kVersionSlot is refused by SlotArgument before DrugCode runs.
    WriteOutLine(DrugCode(SlotArgument(call.Arguments().at(0))));
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<Command> MakeCodeCommand() { return std::make_unique<CodeCommand>(); }

}  // namespace qv::cli
