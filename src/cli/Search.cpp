// SPDX-License-Identifier: MIT
// search: the search of one box as if the user had just changed it.

#include "CliError.h"
#include "CommonOptions.h"
#include "Commands.h"
#include "DataFolder.h"
#include "ListOutput.h"
#include "core/search/BoxSearch.h"

namespace qv::cli {
namespace {

const Option kFirstLetter{"first-letter", "", "the \"First Letter\" search mode (trade name begins with TEXT)"};

QString GroupNames() {
  QStringList names;
  for (const auto& group : kBoxGroups) names << QString::fromLatin1(group.cliName);
  return names.join(QStringLiteral(", "));
}

// One line a group: its name, its boxes and what it searches.
QString GroupTable() {
  QString table;
  for (const auto& group : kBoxGroups) {
    QString boxes = QString::fromLatin1(BoxName(group.lead));
    if (group.refinement) boxes += QStringLiteral(" / ") + QString::fromLatin1(BoxName(*group.refinement));
    table += QStringLiteral("  %1 %2 %3\n")
                 .arg(QString::fromLatin1(group.cliName).leftJustified(12), boxes.leftJustified(19),
                      QString::fromLatin1(group.searches));
  }
  return table;
}

const BoxGroup& GroupArgument(const QString& name) {
  for (const auto& group : kBoxGroups) {
    if (name == QString::fromLatin1(group.cliName)) return group;
  }
  throw CliError{QStringLiteral("unknown box \"%1\"; the boxes are %2").arg(name, GroupNames())};
}

class SearchCommand : public Command {
 public:
  SearchCommand()
      : Command(QStringLiteral("search"),
                QStringLiteral("Lists what one search box finds when its text changes."),
                {{QStringLiteral("BOX"), QStringLiteral("the column or panel: ") + GroupNames()},
                 {QStringLiteral("TEXT"), QStringLiteral("text of the lead box, used exactly as given")},
                 {QStringLiteral("REFINE"), QStringLiteral("text of the refinement box"), Argument::Kind::Optional}},
                QList<Option>{kFirstLetter} + kListOptions, QStringLiteral("qorvanta-cli search trade-conc amox 500"),
                QStringLiteral("TEXT goes into the lead box of BOX, which then searches; with REFINE the lead box\n"
                               "holds TEXT and its refinement box changes to REFINE. The boxes:\n") +
                    GroupTable() +
                    QStringLiteral("A box needs 2 characters before it searches (the price box a number other than\n"
                                   "0); blanks count. Put \"--\" before a text that begins with \"-\".")) {}

  int Execute(const Invocation& call) const override {
    const BoxGroup& group = GroupArgument(call.Arguments().at(0));
    const bool refining = call.Arguments().size() > 2;
    if (refining && !group.refinement) {
      throw CliError{QStringLiteral("the %1 box has no refinement box; give one TEXT").arg(call.Arguments().at(0))};
    }
    const DrugTable& table = LoadDrugTable(call, TableUse::Search);
    BoxTexts texts;
    texts[group.lead] = call.Arguments().at(1).toStdString();
    if (refining) texts[*group.refinement] = call.Arguments().at(2).toStdString();
    const SearchMode mode = call.IsSet(kFirstLetter.name) ? SearchMode::FirstLetter : SearchMode::AnyLetter;
    return PrintResultList(call, table, SearchBox(table, refining ? *group.refinement : group.lead, texts, mode));
  }
};

}  // namespace

std::unique_ptr<Command> MakeSearchCommand() { return std::make_unique<SearchCommand>(); }

}  // namespace qv::cli
