// SPDX-License-Identifier: MIT
// lookup: the slot a trade name picked in the result list leads to.

#include "CardJson.h"
#include "CliError.h"
#include "Commands.h"
#include "CommonOptions.h"
#include "Console.h"
#include "DataFolder.h"
#include "core/search/ResultList.h"
#include "core/text/Text.h"

namespace qv::cli {
namespace {

// The lookup command: it reads the records table, matches TEXT as a trade name and prints the slot
// it finds, or that slot's card.
class LookupCommand : public Command {
 public:
  LookupCommand()
      : Command("lookup", "Prints the slot that picking trade name TEXT in the result list shows.",
                {{"TEXT", "a trade name, used exactly as given"}}, {kCardJsonOption},
                "qorvanta-cli lookup \"Qorvamox 1 g\"",
                "The slot is the highest whose trimmed trade name equals TEXT exactly, letter case\n"
                "included; 0 when there is none or TEXT has fewer than 2 characters. With --json the card\n"
                "of that slot as card --json prints it, or null when there is none.") {}

  int Execute(const Invocation& call) const override {
    const DrugTable& table = LoadDrugTable(call, TableUse::Records);
    // The UTF-8 argument is converted to code page bytes; representable is false when some
    // character has no place in the code page.
    const TypedText typed = TypedText::FromUtf8(call.Arguments().at(0));
    // A text the code page cannot hold names no drug.
    const int slot = typed.representable ? FindDrugByTradeName(table, typed.bytes) : 0;
    if (call.IsSet(kCardJsonOption.name)) {
      // Slot 0 means no match, and Json() is null, so --json prints null in that case.
      WriteOutJson(slot ? CardObject(table, slot) : Json());
    } else {
      // The text form prints the bare number, which is 0 when no drug matched.
      WriteOutLine(std::to_string(slot));
    }
    return kExitOk;
  }
};

}  // namespace

// The factory returns a new LookupCommand each time it is called.
std::unique_ptr<Command> MakeLookupCommand() { return std::make_unique<LookupCommand>(); }

}  // namespace qv::cli
