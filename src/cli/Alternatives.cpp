// alternatives: what an alternative or similar-product button lists for the
// drug on the card.

#include <array>
#include <optional>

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
  const char* kind;
  std::optional<AlternativeKind> alternative;
  int similarIndex;
};

constexpr std::array<Button, 13> kButtons = {{
    {"class", AlternativeKind::SameClass, 0},
    {"concentration", AlternativeKind::SameConcentration, 0},
    {"company", AlternativeKind::SameCompany, 0},
    {"similars", std::nullopt, 0},
    {"oral-solid", std::nullopt, 1},
    {"oral-liquid", std::nullopt, 2},
    {"injection", std::nullopt, 3},
    {"topical", std::nullopt, 4},
    {"granules", std::nullopt, 5},
    {"vaginal", std::nullopt, 7},
    {"rectal", std::nullopt, 8},
    {"ear", std::nullopt, 15},
    {"eye", std::nullopt, 16},
}};

QString KindNames() {
  QStringList names;
  for (const auto& button : kButtons) names << QString::fromLatin1(button.kind);
  return names.join(QStringLiteral(", "));
}

const Button& ButtonArgument(const QString& kind) {
  for (const auto& button : kButtons) {
    if (kind == QLatin1String(button.kind)) return button;
  }
  throw CliError{QStringLiteral("unknown KIND \"%1\"; the kinds are %2").arg(kind, KindNames())};
}

class AlternativesCommand : public Command {
 public:
  AlternativesCommand()
      : Command(QStringLiteral("alternatives"),
                QStringLiteral("Shows SLOT on the card, clicks an alternatives button and lists what it finds."),
                {{QStringLiteral("KIND"), KindNames()}, {QStringLiteral("SLOT"), QStringLiteral("drug slot, 0 to 12000")}},
                kListOptions, QStringLiteral("qorvanta-cli alternatives oral-liquid 1664"),
                QStringLiteral(
                    "class, concentration and company are \"Therapeutic alternatives\", \"The same concentration\"\n"
                    "and \"Products of the company\"; similars and the family kinds are the similar-product\n"
                    "buttons. Each finds its reference record again from the card's trade-name line.")) {}

  int Execute(const Invocation& call) const override {
    const Button& button = ButtonArgument(call.Arguments().at(0));
    const int slot = SlotArgument(call.Arguments().at(1));
    const DrugTable& table = LoadDrugTable(call, TableUse::Search);
    const Card card = ComposeCard(table, slot);
    const std::string& line3 = card.line[3];
    const std::string& line4 = card.line[4];
    const ResultList list = button.alternative ? ListAlternatives(table, *button.alternative, line3, line4)
                                               : ListSimilar(table, button.similarIndex, line3, line4);
    return PrintResultList(call, table, list);
  }
};

}  // namespace

std::unique_ptr<Command> MakeAlternativesCommand() { return std::make_unique<AlternativesCommand>(); }

}  // namespace qv::cli
