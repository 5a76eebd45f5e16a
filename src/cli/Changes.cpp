// SPDX-License-Identifier: MIT
// changes: what changed between two releases of the release history.

#include <tuple>

#include "CliError.h"
#include "Commands.h"
#include "Console.h"
#include "DiffOutput.h"
#include "HistoryAccess.h"
#include "core/os/PathText.h"
#include "history/ReleaseChanges.h"

namespace qv::cli {
namespace {

class ChangesCommand : public Command {
 public:
  ChangesCommand()
      : Command(
            "changes", "Lists what changed between two releases of the release history.",
            {{"FROM", "the id of the older release (default: the one listed just before TO)", Argument::Kind::Optional},
             {"TO", "the id of the newer release (default: the release in use)", Argument::Kind::Optional}},
            {kDiffCsvOption, kDiffJsonOption}, "qorvanta-cli changes 2 3",
            "The ids are those 'qorvanta-cli releases' lists. Without ids: the release in use and the\n"
            "one listed just before it. Printed as diff prints the changes between two folders (the\n"
            "table after a line naming the dates of both releases' data); products are matched the same\n"
            "way, and the slots are those of each release.") {}

  int Execute(const Invocation& call) const override {
    // The output options are checked before the history store is opened.
    CheckDiffOptions(call);
    HistoryStore store = OpenHistoryToRead();
    // A HistoryError from reading the release list, from reading an id or from working out the
    // changes ends up here. Its message is handed to StopWith.
    try {
      const std::vector<RecordedRelease> releases = store.Releases();
      std::int64_t from = 0;
      std::int64_t to = 0;
      // The number of ids decides the pair. With two ids, they are FROM and TO as given. With one
      // id, it is FROM and TO is the release in use. With no id, DefaultChangePair picks both from
      // the release list and the release in use.
      if (call.Arguments().size() == 2) {
        from = ReleaseIdArgument(ArgumentText(call, 0));
        to = ReleaseIdArgument(ArgumentText(call, 1));
      } else if (call.Arguments().size() == 1) {
        from = ReleaseIdArgument(ArgumentText(call, 0));
        const auto inUse = ReleaseInUse(call, store);
        // With only FROM given and no release recorded as in use, there is no TO. The command
        // stops and names the store's file.
        if (!inUse) StopWith(PathText(store.File()) + ": the release in use is not recorded; name both releases");
        to = *inUse;
      } else {
        // The release list read above is used only in this case, where the pair must be picked
        // from the releases that are recorded.
        std::tie(from, to) = DefaultChangePair(releases, ReleaseInUse(call, store), store.File());
      }
      const ReleaseChanges changes = ChangesBetween(store, from, to);
      // The header line goes only with the plain table. CSV and JSON output hold the diff alone.
      if (!call.IsSet(kDiffCsvOption.name) && !call.IsSet(kDiffJsonOption.name)) {
        // The newer release is named first: "Prices of <TO's data date> against <FROM's data date>
        // (release TO against release FROM)".
        WriteOut("Prices of " + ShownDate(changes.to.facts.dataDate) + " against " +
                 ShownDate(changes.from.facts.dataDate) + " (release " + std::to_string(to) + " against release " +
                 std::to_string(from) + ")\n");
      }
      // The diff is written with both releases' products, so that each change can be shown with
      // the product before and after it.
      WriteDiff(call, changes.diff, changes.before, changes.after);
    } catch (const HistoryError& error) {
      StopWith(error.what());
    }
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<Command> MakeChangesCommand() { return std::make_unique<ChangesCommand>(); }

}  // namespace qv::cli
