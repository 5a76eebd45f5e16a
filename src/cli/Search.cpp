// SPDX-License-Identifier: MIT
// search: the search of one box as if the user had just changed it.

#include "BoxGroupNames.h"
#include "CliError.h"
#include "Commands.h"
#include "CommonOptions.h"
#include "DataFolder.h"
#include "ListOutput.h"
#include "TablePrinter.h"

namespace qv::cli {
namespace {

// A flag with no value: when set, Execute searches in SearchMode::FirstLetter, otherwise in
// SearchMode::AnyLetter.
const Option kFirstLetter{"first-letter", "", "the \"First Letter\" search mode (trade name begins with TEXT)"};

// Names in the order of kBoxGroupNames, joined by ", ": groups "a" and "b" give "a, b". The help
// text and the unknown-box error both use it.
std::string GroupNames() {
  std::string names;
  for (const auto& group : kBoxGroupNames) names += (names.empty() ? "" : ", ") + std::string(group.name);
  return names;
}

// One line a group: its name, its boxes and what it searches.
std::string GroupTable() {
  std::string table;
  for (const auto& group : kBoxGroupNames) {
    std::string boxes(BoxName(group.lead));
    // A group with a refinement box shows both box names joined by " / ". The pads of 12 and 19
    // count characters, so a longer name is never cut; it only pushes the later columns to the
    // right.
    if (const auto refinement = GroupLedBy(group.lead).refinement) boxes += " / " + std::string(BoxName(*refinement));
    table += "  " + PadRight(group.name, 12) + ' ' + PadRight(boxes, 19) + ' ' + std::string(group.searches) + '\n';
  }
  return table;
}

// Exact, case-sensitive match on the group's name. The result is the group that GroupLedBy finds
// for that entry's lead box. Any other text throws, and the error lists every name.
const BoxGroup& GroupArgument(const std::string& name) {
  for (const auto& group : kBoxGroupNames) {
    if (name == group.name) return GroupLedBy(group.lead);
  }
  throw CliError{"unknown box \"" + name + "\"; the boxes are " + GroupNames()};
}

// --first-letter, then the options of every list.
std::vector<Option> SearchOptions() {
  // --first-letter comes first, so it is listed ahead of the list options.
  std::vector<Option> options = {kFirstLetter};
  options.insert(options.end(), kListOptions.begin(), kListOptions.end());
  return options;
}

class SearchCommand : public Command {
 public:
  SearchCommand()
      : Command("search", "Lists what one search box finds when its text changes.",
                {{"BOX", "the column or panel: " + GroupNames()},
                 {"TEXT", "text of the lead box, used exactly as given"},
                 {"REFINE", "text of the refinement box", Argument::Kind::Optional}},
                SearchOptions(), "qorvanta-cli search trade-conc amox 500",
                "TEXT goes into the lead box of BOX, which then searches; with REFINE the lead box\n"
                "holds TEXT and its refinement box changes to REFINE. The boxes:\n" +
                    GroupTable() +
                    "A box needs 2 characters before it searches (the price box a number other than\n"
                    "0); blanks count. Put \"--\" before a text that begins with \"-\".") {}

  int Execute(const Invocation& call) const override {
    const BoxGroup& group = GroupArgument(call.Arguments().at(0));
    // BOX and TEXT are required, so a third argument can only be REFINE.
    const bool refining = call.Arguments().size() > 2;
    // Both this check and GroupArgument run before LoadDrugTable, so a bad argument fails without
    // reading any data.
    if (refining && !group.refinement) {
      throw CliError{"the " + call.Arguments().at(0) + " box has no refinement box; give one TEXT"};
    }
    const DrugTable& table = LoadDrugTable(call, TableUse::Search);
    BoxTexts texts;
    // The lead box always holds TEXT. When refining, both boxes are filled and the search runs
    // from the refinement box. In the example "trade-conc amox 500", the lead holds amox and the
    // search starts from the refinement box, which holds 500.
    texts[group.lead] = call.Arguments().at(1);
    if (refining) texts[*group.refinement] = call.Arguments().at(2);
    const SearchMode mode = call.IsSet(kFirstLetter.name) ? SearchMode::FirstLetter : SearchMode::AnyLetter;
    return PrintResultList(call, table, SearchBox(table, refining ? *group.refinement : group.lead, texts, mode));
  }
};

}  // namespace

std::unique_ptr<Command> MakeSearchCommand() { return std::make_unique<SearchCommand>(); }

}  // namespace qv::cli
