// SPDX-License-Identifier: MIT
// alternatives: what an alternative or similar-product button lists for the
// drug on the card.

#include <algorithm>
#include <optional>
#include <vector>

#include "Arguments.h"
#include "CliError.h"
#include "CommonOptions.h"
#include "Commands.h"
#include "DataFolder.h"
#include "ListOutput.h"
#include "core/alternatives/Alternatives.h"
#include "core/card/Card.h"

namespace qv::cli {
namespace {

// A button under the card: one of the three alternatives, or LLLSimilar(index).
struct Button {
  std::string_view kind;
  std::optional<AlternativeKind> alternative;
  int similarIndex;
};

// The alternatives, then the similar-product buttons by index.
std::vector<Button> Buttons() {
  std::vector<Button> buttons;
  buttons.reserve(kAlternativeButtons.size() + kSimilarButtons.size());
  for (const auto& button : kAlternativeButtons) buttons.push_back({button.cliKind, button.kind, 0});
  auto similars = kSimilarButtons;
  std::sort(similars.begin(), similars.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
  for (const auto& button : similars) buttons.push_back({button.cliKind, std::nullopt, button.index});
  return buttons;
}

std::string KindNames() {
  std::string names;
  for (const auto& button : Buttons()) names += (names.empty() ? "" : ", ") + std::string(button.kind);
  return names;
}

Button ButtonArgument(const std::string& kind) {
  for (const auto& button : Buttons()) {
    if (kind == button.kind) return button;
  }
  throw CliError{"unknown KIND \"" + kind + "\"; the kinds are " + KindNames()};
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

  int Execute(const Invocation& call) const override {
    const Button button = ButtonArgument(call.Arguments().at(0));
    const int slot = SlotArgument(call.Arguments().at(1));
    const DrugTable& table = LoadDrugTable(call, TableUse::Search);
    const Card card = ComposeCard(table, slot);
    const ResultList list = button.alternative
                                ? ListAlternatives(table, *button.alternative, card.tradeName, card.genericName)
                                : ListSimilar(table, button.similarIndex, card.tradeName, card.genericName);
    return PrintResultList(call, table, list);
  }
};

}  // namespace

std::unique_ptr<Command> MakeAlternativesCommand() { return std::make_unique<AlternativesCommand>(); }

}  // namespace qv::cli
