// SPDX-License-Identifier: MIT
// suggest: the names of the database nearest to a misspelt text, as the
// window offers them under a search box that found nothing.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "Arguments.h"
#include "CliError.h"
#include "Commands.h"
#include "Console.h"
#include "DataFolder.h"
#include "Json.h"
#include "core/suggest/Suggester.h"
#include "core/text/Cp1256.h"

namespace qv::cli {
namespace {

// Upper bound of --limit. Without --limit the count is kSuggestionLimit.
constexpr int kMostSuggestions = 100;

struct FieldName {
  std::string_view name;
  SuggestField field;
};
// FieldOf compares these names exactly, so "Trade" matches none of them.
constexpr std::array<FieldName, 4> kFields = {{{"trade", SuggestField::TradeName},
                                               {"generic", SuggestField::GenericName},
                                               {"company", SuggestField::Company},
                                               {"class", SuggestField::ClassLevel}}};

const Option kFieldOption{"field", "FIELD",
                          "where the names come from: trade (default), generic, company or class (a level of the "
                          "class path)"};
const Option kLimitOption{"limit", "N", "at most N names, 1 to 100 (default: 5)"};
const Option kSuggestJsonOption{"json", "",
                                "print a JSON array of {\"name\": \"...\", \"distance\": N, \"slots\": [...]}"};

// Without --field the names come from trade names. An unknown value throws, quoting what was
// given.
SuggestField FieldOf(const Invocation& call) {
  if (!call.IsSet(kFieldOption.name)) return SuggestField::TradeName;
  const std::string given = call.Value(kFieldOption.name);
  for (const auto& [name, field] : kFields) {
    if (name == given) return field;
  }
  throw CliError{"--field must be trade, generic, company or class, not \"" + given + "\""};
}

class SuggestCommand : public Command {
 public:
  SuggestCommand()
      : Command(
            "suggest", "Prints the names nearest to a misspelt TEXT: \"did you mean\".",
            {{"TEXT", "the text as typed"}}, {kFieldOption, kLimitOption, kSuggestJsonOption},
            "qorvanta-cli suggest amoxfrot",
            std::string("Each line holds a name, a tab, its distance (the slips between TEXT and the name or its\n"
                        "beginning: letters added, left out, changed or swapped with a neighbour), a tab and the\n"
                        "slots that hold it. Letter case, Arabic alef forms, taa marbuta and alef maqsura, tatweel\n"
                        "and short vowels are ignored. At most 1 slip for 3-4 letters, 2 for 5-8, 3 beyond; the\n"
                        "nearest first, then in the order of the result list. Nothing for 2 letters or fewer.")) {}

  int Execute(const Invocation& call) const override {
    const SuggestField field = FieldOf(call);
    // IntegerArgument checks the value against the range 1 to kMostSuggestions.
    const int limit = call.IsSet(kLimitOption.name)
                          ? IntegerArgument(call.Value(kLimitOption.name), 1, kMostSuggestions, "--limit")
                          : kSuggestionLimit;
    const DrugTable& table = LoadDrugTable(call, TableUse::Records);
    const Suggester suggester(table);
    // A Suggester is built from the loaded table on every call. Its results arrive already
    // ordered, and both outputs keep that order.
    const std::vector<Suggestion> found = suggester.Suggest(field, call.Arguments().at(0), limit);
    // An empty result prints "[]" here and nothing at all as text. Both exit with kExitOk.
    if (call.IsSet(kSuggestJsonOption.name)) {
      Json objects = Json::array();
      for (const Suggestion& suggestion : found) {
        objects.push_back({{"name", Cp1256ToUtf8(suggestion.name)},
                           {"distance", suggestion.distance},
                           {"slots", suggestion.inSlots}});
      }
      WriteOutJson(std::move(objects));
      return kExitOk;
    }
    for (const Suggestion& suggestion : found) {
      // Each name passes through Cp1256ToUtf8 before it is printed. A line reads name, tab,
      // distance, tab, slots: distance 1 in slots 4 and 9 gives "NAME\t1\t4 9". A name in no slot
      // ends with the tab.
      std::string line = Cp1256ToUtf8(suggestion.name) + '\t' + std::to_string(suggestion.distance) + '\t';
      for (std::size_t i = 0; i < suggestion.inSlots.size(); ++i) {
        line += (i == 0 ? "" : " ") + std::to_string(suggestion.inSlots[i]);
      }
      WriteOutLine(std::move(line));
    }
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<Command> MakeSuggestCommand() { return std::make_unique<SuggestCommand>(); }

}  // namespace qv::cli
