// SPDX-License-Identifier: MIT
// install-db and rollback-db: a new release of the data files into the
// per-user data folder, and the one before it back again.

#include <system_error>

#include "CliError.h"
#include "Commands.h"
#include "Console.h"
#include "DataFolder.h"
#include "HistoryAccess.h"
#include "core/data/ClassTable.h"
#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"
#include "core/release/ReleaseDiff.h"
#include "core/release/ReleaseInstall.h"
#include "core/text/Text.h"

namespace qv::cli {
namespace {

// Shared by install-db and rollback-db: refuses --db-dir, mends the per-user folder, then stops
// when none can be found, naming the environment variable the platform relies on.
std::filesystem::path PerUserFolder(const Invocation& call, const std::string& command) {
  RefuseDbDir(call, command + " always works on the per-user data folder");
  // Mending runs before the folder is used, so whatever a killed install or rollback left is dealt
  // with before this command acts on the folder.
  MendPerUserDataFolder();
  std::filesystem::path folder = PerUserDataFolder();
#ifdef _WIN32
  if (folder.empty()) throw CliError{"there is no per-user data folder: LOCALAPPDATA is not set to an absolute folder"};
#else
  if (folder.empty()) throw CliError{"there is no per-user data folder: neither XDG_DATA_HOME nor HOME is set"};
#endif
  return folder;
}

// Describes a table by its count of records in use and by the version record, which is read as the
// concentration stored in slot kVersionSlot.
std::string Contents(const DrugTable& table) {
  return std::to_string(RecordsInUse(table)) + " records in use, database version " +
         FormatSingle(table.Concentration(kVersionSlot));
}

const Option kOlderOption{"older", "", "install a release whose data is older than that of the release in use"};

// Notes go to stderr, keeping stdout for the result.
void PrintNotes(const ReleaseOutcome& outcome) {
  for (const auto& note : outcome.notes) WriteError(note);
}

class InstallDbCommand : public Command {
 public:
  InstallDbCommand()
      : Command("install-db", "Installs a new release of " + DataFileNames() + " into the per-user data folder.",
                {{"SOURCE", "a folder holding " + DataFileNames()}}, {kOlderOption},
                "qorvanta-cli install-db ~/Downloads/release",
                "Both files are checked before anything is touched: each must be a readable file, " +
                    std::string(kDrugFileName) + "\nexactly " + std::to_string(kDrugFileSize) + " bytes (" +
                    std::to_string(kFileSlots) + " records) with version record " + FormatSingle(kDatabaseVersion) +
                    " and at least one drug,\n" + kClassFileName + " at most " + std::to_string(kClassSlots) +
                    " records. They are copied into a new folder beside the\n"
                    "per-user data folder, flushed to disk and swapped in by renaming; the release in use\n"
                    "there before is kept as DBI.previous, which 'qorvanta-cli rollback-db' puts back. One\n"
                    "install or rollback runs at a time (DBI.lock). Prints what was installed and how it\n"
                    "differs from the release in use before. The release in use already is not installed\n"
                    "again (exit 0). A refused or failed install exits with 2 and changes nothing. Another\n"
                    "install, rollback or import holding the lock is waited for a few seconds, then named\n"
                    "(exit 2). What a killed install left is finished or undone, and a finished install\n"
                    "recorded, at the start of the next command or window that uses the per-user folder.\n"
                    "Administrator rights are not needed; the program reads the per-user data folder first.\n"
                    "A release whose data is older than that of the release in use (by the dates the release\n"
                    "history holds, else the date of its files) is refused (exit 2) and named with the release\n"
                    "it would replace; --older installs it all the same. --db-dir does not apply.") {}

  // The source is read and checked, the folder in use now is found, the age check and the diff
  // run, and only then is the release installed.
  int Execute(const Invocation& call) const override {
    const std::filesystem::path target = PerUserFolder(call, Name());
    Release release;
    // A source that does not read or check stops here, before anything is changed.
    if (auto error = ReadRelease(ToPath(call.Arguments().at(0)), release)) {
      throw CliError{"refused, nothing changed: " + error->Message()};
    }
    DataFolderPlaces places;
    // before is the data folder the program reads now, taken ahead of the install for the age
    // check, the diff and the recording.
    const DataFolderChoice before = ChosenDataFolder(call, places);
    // --older skips the check; when the history cannot tell the ages, OlderReleaseRefusal gives
    // none and the install goes ahead.
    if (!call.IsSet(kOlderOption.name)) {
      if (auto refusal = OlderReleaseRefusal(release, ToPath(call.Arguments().at(0)), before)) throw CliError{*refusal};
    }
    std::string change = "No release was in use before.";
    // The diff is made before installing, while the folder in use still holds the old files; an
    // old release that cannot be read is reported in the text but does not stop the install.
    if (before.source != DataFolderSource::NoneFound) {
      DrugTable old;
      const auto error = LoadDrugDatabase(before.folder / kDrugFileName, old);
      change = error ? "The release in use before could not be read: " + error->Message() + "."
                     : "Against the release in use before (" + FromPath(before.folder) +
                           "): " + DiffSummary(DiffReleases(old, release.drugs)) + ".";
    }
    std::error_code ec;
    // Taken before installing, since after it the target always exists; symlink_status does not
    // follow a link, so even a broken link counts as something being replaced.
    const bool replacing = std::filesystem::symlink_status(target, ec).type() != std::filesystem::file_type::not_found;

    // Recorded before the install's journal goes: a kill while recording
    // leaves it for the next start to finish and record.
    const ReleaseOutcome outcome =
        InstallRelease(release, target, RealFileSystem(), ReplacedRelease::KeptAsPrevious,
                       [&] { RecordInstall(release, ToPath(call.Arguments().at(0)), before, target); });
    // On error nothing is installed; the notes are printed only when the install went through.
    if (outcome.error) throw CliError{"nothing installed: " + *outcome.error};
    PrintNotes(outcome);
    // An unchanged outcome means the target already held this release, which ends the command with
    // exit 0.
    if (outcome.unchanged) {
      WriteOut(FromPath(target) + " holds this release already: nothing changed.\n");
      return kExitOk;
    }
    std::string text = "Installed into " + FromPath(target) + ": " + Contents(release.drugs) + ".\n" + change + "\n";
    // The kept .previous folder is mentioned only when the target existed before, since only then
    // was a release replaced.
    if (replacing) {
      text += "The release it replaced is kept as " + FromPath(ReleaseFolders(target).previous) +
              "; 'qorvanta-cli rollback-db' puts it back.\n";
    }
    WriteOut(text);
    return kExitOk;
  }
};

class RollbackDbCommand : public Command {
 public:
  RollbackDbCommand()
      : Command("rollback-db", "Puts the release before the last install-db back into the per-user data folder.", {},
                {}, "qorvanta-cli rollback-db",
                "Swaps DBI.previous and DBI, all or nothing: the release rolled back from is kept as\n"
                "DBI.previous, so a second rollback-db undoes the first. After the first install it\n"
                "sets DBI aside as DBI.previous, so the release read before (the bundled one) is read\n"
                "again. Says so and exits with 2 when there is nothing to roll back. --db-dir does\n"
                "not apply.") {}

  int Execute(const Invocation& call) const override {
    const std::filesystem::path target = PerUserFolder(call, Name());
    // A failed rollback, such as one with nothing to roll back, throws and exits with 2.
    const ReleaseOutcome outcome = RollBackRelease(target);
    if (outcome.error) throw CliError{*outcome.error};
    PrintNotes(outcome);
    std::error_code ec;
    // No drug file in the target after rolling back means the first install was undone and the
    // target set aside, so the program now reads the folder ChosenDataFolder picks.
    if (!std::filesystem::exists(target / kDrugFileName, ec)) {
      DataFolderPlaces places;
      WriteOut("Rolled back " + FromPath(target) +
               " to the release in use before the first install: " + FromPath(ChosenDataFolder(call, places).folder) +
               " is read again.\nThe release rolled back from is kept as " + FromPath(ReleaseFolders(target).previous) +
               "; 'qorvanta-cli rollback-db' puts it back.\n");
      return kExitOk;
    }
    DrugTable now;
    const auto error = LoadDrugDatabase(target / kDrugFileName, now);
    // A read error on the restored release replaces the summary in the message; the rollback
    // itself stands.
    const std::string contents = error ? error->Message() : Contents(now);
    WriteOut("Rolled back " + FromPath(target) + " to the release before: " + contents +
             ".\nThe release rolled back from is kept as " + FromPath(ReleaseFolders(target).previous) + ".\n");
    return kExitOk;
  }
};

}  // namespace

// Each call builds a new command object owned by the caller.
std::unique_ptr<Command> MakeInstallDbCommand() { return std::make_unique<InstallDbCommand>(); }
std::unique_ptr<Command> MakeRollbackDbCommand() { return std::make_unique<RollbackDbCommand>(); }

}  // namespace qv::cli
