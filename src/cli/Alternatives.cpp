// SPDX-License-Identifier: MIT
// alternatives: what an alternative or similar-product button lists for the
// drug on the card.

#include "Arguments.h"
#include "ButtonKinds.h"
#include "CliError.h"
#include "Commands.h"
#include "CommonOptions.h"
#include "DataFolder.h"
#include "ListOutput.h"
#include "core/card/Card.h"

namespace qv::cli {
namespace {

// Joins the kind names in table order with ", "; the help text and the unknown-kind error both use
// it, so both list the same kinds.
std::string KindNames() {
  std::string names;
  for (const auto& kind : kButtonKinds) names += (names.empty() ? "" : ", ") + std::string(kind.name);
  return names;
}

// The match is exact, and the first kind in table order with that name is returned; a name that
// matches none throws, quoting the text given.
const ButtonKind& KindArgument(const std::string& name) {
  for (const auto& kind : kButtonKinds) {
    if (name == kind.name) return kind;
  }
  throw CliError{"unknown KIND \"" + name + "\"; the kinds are " + KindNames()};
}

class AlternativesCommand : public Command {
 public:
  AlternativesCommand()
      : Command("alternatives", "Shows SLOT on the card, clicks an alternatives button and lists what it finds.",
                {{"KIND", KindNames()}, SlotArgumentHelp()}, kListOptions, "qorvanta-cli alternatives oral-liquid 1664",
                std::string(
                    "class, concentration and company are \"Therapeutic alternatives\", \"The same concentration\"\n"
                    "and \"Products of the company\"; similars and the family kinds are the similar-product\n"
                    "buttons. Each finds its reference record again from the card's trade-name line.")) {}

  // Both arguments are parsed before the table is loaded, so a bad KIND or SLOT fails without
  // reading the database. A kind with `alternative` set goes to ListAlternatives, and any other
  // kind uses its similarIndex with ListSimilar. Both calls get the card's trade and generic names
  // rather than the slot, so the reference drug is whatever the composed card shows.
  int Execute(const Invocation& call) const override {
    const ButtonKind& kind = KindArgument(call.Arguments().at(0));
    const int slot = SlotArgument(call.Arguments().at(1));
    const DrugTable& table = LoadDrugTable(call, TableUse::Search);
    const Card card = ComposeCard(table, slot);
    const ResultList list = kind.alternative
                                ? ListAlternatives(table, *kind.alternative, card.tradeName, card.genericName)
                                : ListSimilar(table, kind.similarIndex, card.tradeName, card.genericName);
    return PrintResultList(call, table, list);
  }
};

}  // namespace

// Each call returns a new, separately owned command object.
std::unique_ptr<Command> MakeAlternativesCommand() { return std::make_unique<AlternativesCommand>(); }

}  // namespace qv::cli
