// SPDX-License-Identifier: MIT
// history add: records a release folder in the release history without
// installing it, to bring in releases kept from earlier months.

#include "CliError.h"
#include "Commands.h"
#include "Console.h"
#include "DataFolder.h"
#include "HistoryAccess.h"
#include "core/data/DataFiles.h"
#include "core/os/PathText.h"
#include "history/ReleaseRecording.h"

namespace qv::cli {
namespace {

class HistoryCommand : public Command {
 public:
  HistoryCommand()
      : Command("history", "Records a release folder in the release history without installing it.",
                {{"add", "the action: add is the one there is"}, {"DIR", "a folder holding " + DataFileNames()}},
                {kHistoryDateOption}, "qorvanta-cli history add ~/releases/2026-11 --date 2026-11-01",
                "The folder is checked as install-db checks it, and nothing is installed. The history\n"
                "(history.sqlite in the per-user folder above Files/DBI) keeps every release once: a\n"
                "release already recorded is not recorded again (exit 0, and it says so). The date of its\n"
                "data is the newest modification time of its two files. --db-dir does not apply.") {}

  int Execute(const Invocation& call) const override {
    RefuseDbDir(call, "history add records the folder it is given");
    if (ArgumentText(call, 0) != "add") StopWith("unknown action '" + ArgumentText(call, 0) + "'; the action is add");
    std::string recorded = Today();
    if (call.IsSet(kHistoryDateOption.name)) {
      recorded = OptionText(call, kHistoryDateOption);
      if (!IsIsoDate(recorded)) StopWith("--date takes a date written YYYY-MM-DD, not '" + recorded + "'");
    }
    const std::filesystem::path folder = ToPath(call.Arguments().at(1));
    Release release;
    if (auto error = ReadRelease(folder, release)) StopWith("refused, nothing recorded: " + error->Message());
    HistoryStore store = OpenHistoryToRecord();
    const ReleaseFacts facts = FactsOf(release, folder, recorded);
    RecordOutcome outcome;
    try {
      outcome = store.Record(release.drugs, facts, OlderHashOf(release));
    } catch (const HistoryError& error) {
      StopWith(std::string("nothing recorded: ") + error.what());
    }
    WriteOut(outcome.alreadyRecorded
                 ? "Already recorded as release " + std::to_string(outcome.id) + "; nothing recorded.\n"
                 : "Recorded " + facts.source + " as release " + std::to_string(outcome.id) + " (data of " +
                       facts.dataDate + ", " + std::to_string(ProductSlots(release.drugs).size()) + " products) in " +
                       PathText(store.File()) + ".\n");
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<Command> MakeHistoryCommand() { return std::make_unique<HistoryCommand>(); }

}  // namespace qv::cli
