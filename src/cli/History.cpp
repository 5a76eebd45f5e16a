// SPDX-License-Identifier: MIT
// history add: records a release folder in the release history without
// installing it, to bring in releases kept from earlier months; history
// remove: takes out a release recorded by mistake.

#include <algorithm>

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

// Release `id` as the history lists it; none when no such release is recorded.
std::optional<RecordedRelease> RecordedWithId(HistoryStore& store, std::int64_t id) {
  // Reads every recorded release and scans them in order; the first with a matching id is returned
  // as a copy.
  const std::vector<RecordedRelease> releases = store.Releases();
  const auto found =
      std::find_if(releases.begin(), releases.end(), [&](const RecordedRelease& release) { return release.id == id; });
  if (found == releases.end()) return std::nullopt;
  return *found;
}

int Add(const Invocation& call) {
  // --db-dir is refused because add works on the folder named by its second argument, not on a
  // data folder.
  RefuseDbDir(call, "history add records the folder it is given");
  std::optional<std::string> given;
  if (call.IsSet(kHistoryDateOption.name)) {
    given = OptionText(call, kHistoryDateOption);
    // The date is checked before the folder is read, so a bad date fails without touching the
    // folder or the history.
    if (!IsIsoDate(*given)) StopWith("--date takes a date written YYYY-MM-DD, not '" + *given + "'");
  }
  // Argument 0 is the action itself, so the folder is argument 1.
  const std::filesystem::path folder = ToPath(call.Arguments().at(1));
  Release release;
  if (auto error = ReadRelease(folder, release)) StopWith("refused, nothing recorded: " + error->Message());
  // The history is opened only after the release has been read without error, so a refused folder
  // never reaches the history.
  HistoryStore store = OpenHistoryToRecord();
  // Today's date and the optional --date value go into the facts; by the command's help, the data
  // date is the --date value, else the newest modification time of the two files.
  const ReleaseFacts facts = FactsOf(release, folder, Today(), given);
  RecordOutcome outcome;
  std::optional<RecordedRelease> recorded;
  try {
    outcome = store.Record(release.drugs, facts, OlderHashOf(release));
    // The stored entry is looked up only when the release was already there and a date was given,
    // since only then can its stored date differ from the one asked for.
    if (outcome.alreadyRecorded && given) recorded = RecordedWithId(store, outcome.id);
  } catch (const HistoryError& error) {
    // StopWith throws a CliError, so a failed Record leaves the function here and nothing below
    // runs.
    StopWith(std::string("nothing recorded: ") + error.what());
  }
  // The id printed is that of the new release, or of the earlier record when alreadyRecorded is
  // set.
  const std::string id = std::to_string(outcome.id);
  if (!outcome.alreadyRecorded) {
    WriteOut("Recorded " + facts.source + " as release " + id + " (data of " + facts.dataDate + ", " +
             std::to_string(ProductSlots(release.drugs).size()) + " products) in " + PathText(store.File()) + ".\n");
    return kExitOk;
  }
  std::string text = "Already recorded as release " + id + "; nothing recorded.\n";
  // A release recorded with another date keeps it: say how to give it this one.
  if (recorded && recorded->facts.dataDate != *given) {
    text += "Its data date is " + recorded->facts.dataDate + "; 'qorvanta-cli history remove " + id +
            "', then this again, records it with " + *given + ".\n";
  }
  WriteOut(text);
  return kExitOk;
}

// remove: parses the id, checks that it is recorded and is not the release the data folder holds,
// and only then removes it.
int Remove(const Invocation& call) {
  RefuseDbDir(call, "history remove keeps the release of the data folder the program reads");
  // --date means something only to add; it is refused here rather than ignored.
  if (call.IsSet(kHistoryDateOption.name)) StopWith("--date applies to history add, not to history remove");
  // The id is parsed before the history is opened, so a malformed id never opens the file.
  const std::int64_t id = ReleaseIdArgument(ArgumentText(call, 1));
  OpenHistoryToRead();  // a history that is not there is not begun by removing from it
  HistoryStore store = OpenHistoryToRecord();
  try {
    const auto removed = RecordedWithId(store, id);
    if (!removed) {
      // StopWith throws CliError, which the HistoryError handler below does not catch, so this
      // message reaches the user as written.
      StopWith(PathText(store.File()) + ": no release " + std::to_string(id) + " is recorded; nothing removed");
    }
    // ReleaseInUse is empty when the data folder's files match no recorded release; an empty
    // optional equals no id, so removal then goes ahead.
    if (ReleaseInUse(call, store) == id) {
      StopWith("release " + std::to_string(id) + " (data of " + removed->facts.dataDate + ") is the release in use (" +
               FromPath(DataFolder(call)) + "): it cannot be removed; nothing removed");
    }
    // Reached only after both refusals, so a refused removal never changes the store.
    store.Remove(id);
    WriteOut("Removed release " + std::to_string(id) + " (data of " + removed->facts.dataDate + ", " +
             removed->facts.source + ") from " + PathText(store.File()) + ".\n");
  } catch (const HistoryError& error) {
    StopWith(std::string("nothing removed: ") + error.what());
  }
  return kExitOk;
}

class HistoryCommand : public Command {
 public:
  HistoryCommand()
      : Command("history", "Records a release folder in the release history, or removes a recorded release.",
                {{"ACTION", "add records the folder DIR; remove takes out the release RELEASE"},
                 {"DIR|RELEASE",
                  "a folder holding " + DataFileNames() + ", or a release id 'qorvanta-cli releases' lists"}},
                {kHistoryDateOption}, "qorvanta-cli history add ~/releases/2026-11 --date 2026-11-01",
                "add checks the folder as install-db checks it and installs nothing. The history\n"
                "(history.sqlite in the per-user folder above Files/DBI) keeps every release once: a\n"
                "release already recorded is not recorded again (exit 0, and it says so). A release is\n"
                "placed in the history by the date of its data: the date --date gives, else the newest\n"
                "modification time of its two files (the files carry no date of their own).\n"
                "remove takes a release recorded by mistake out of the history, all or nothing; the\n"
                "releases either side of it become neighbours. The release in use (that of the data\n"
                "folder the program reads) is not removed (exit 2). --db-dir does not apply.") {}

  // The first argument picks the action; anything but add or remove stops with an error, and since
  // StopWith never returns, no return follows it.
  int Execute(const Invocation& call) const override {
    const std::string action = ArgumentText(call, 0);
    if (action == "add") return Add(call);
    if (action == "remove") return Remove(call);
    StopWith("unknown action '" + action + "'; the actions are add and remove");
  }
};

}  // namespace

std::unique_ptr<Command> MakeHistoryCommand() { return std::make_unique<HistoryCommand>(); }

}  // namespace qv::cli
