// SPDX-License-Identifier: MIT
#include "DataFolder.h"

#include <optional>
#include <system_error>
#include <utility>

#include "CliError.h"
#include "CommonOptions.h"
#include "Console.h"
#include "HistoryAccess.h"
#include "ProgramFolder.h"
#include "core/data/DataFiles.h"
#include "core/data/SampleData.h"
#include "core/os/NativeFile.h"
#include "core/os/PathText.h"
#include "core/release/ReleaseInstall.h"
#include "core/text/Text.h"

namespace qv::cli {
namespace {

std::filesystem::path ExistingDataFolder(const Invocation& call) {
  const std::filesystem::path folder = DataFolder(call);
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    throw CliError{FromPath(folder) + ": no such folder (give the data folder with --db-dir DIR)"};
  }
  return folder;
}

// The table last read from a file, with the file's stamp then: a file
// replaced, written or changed in any way since is read again.
template <typename Table>
class LoadedFile {
 public:
  bool Holds(const std::filesystem::path& path) const {
    return table_ && path == path_ && stamp_ && StampOf(path) == stamp_;
  }
  const Table& Keep(const std::filesystem::path& path, std::optional<FileStamp> stamp, Table table) {
    path_ = path;
    stamp_ = stamp;
    table_.emplace(std::move(table));
    return *table_;
  }
  const Table& Get() const { return *table_; }
  // Before a new read, so that two tables never stand in memory together.
  void Drop() { table_.reset(); }

 private:
  std::filesystem::path path_;
  std::optional<FileStamp> stamp_;
  std::optional<Table> table_;
};

std::string VersionProblem(const std::filesystem::path& path, const DrugTable& table) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size < kDrugFileSize) {
    return "holds " + std::to_string(size) + " bytes, fewer than the " + std::to_string(kDrugFileSize) + " of " +
           std::to_string(kFileSlots) + " records, so it has no version record";
  }
  return DatabaseVersionProblem(table);
}

// What a run has said, and the tables read by it or an earlier run in the
// same process.
struct RunMemory {
  LoadedFile<DrugTable> drugs;
  LoadedFile<ClassTable> classes;
  bool toldSample = false;
  bool mended = false;  // the per-user folder was put right in this run
};

RunMemory& Memory() {
  static RunMemory memory;
  return memory;
}

// The folder --db-dir names, when it is given.
std::optional<std::filesystem::path> GivenDbDir(const Invocation& call) {
  if (!call.IsSet(kDbDirOption.name)) return std::nullopt;
  const std::string folder = call.Value(kDbDirOption.name);
  if (folder.empty()) throw CliError{"--db-dir needs the name of a folder"};
  return ToPath(folder);
}

}  // namespace

void StartRun() {
  Memory().toldSample = false;
  Memory().mended = false;
}

void MendPerUserDataFolder() {
  if (std::exchange(Memory().mended, true)) return;
  const std::filesystem::path folder = PerUserDataFolder();
  if (folder.empty()) return;
  const Mending mending = MendInterruptedRelease(folder);
  for (const auto& note : mending.notes) WriteError(note);
  if (!mending.finishedInstall) return;
  // The install was killed before it could record what it installed.
  Release release;
  if (auto error = ReadRelease(folder, release)) {
    WriteError("An interrupted install into " + FromPath(folder) +
               " was finished, but it cannot be recorded: " + error->Message());
    return;
  }
  WriteError("An interrupted install into " + FromPath(folder) + " was finished.");
  RecordInstall(release, folder, {folder, DataFolderSource::PerUser, {}}, folder);
}

std::filesystem::path ToPath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string FromPath(const std::filesystem::path& path) { return PathText(path); }

std::filesystem::path DataFolder(const Invocation& call) {
  // A folder given needs none of the standard places, which a batch would
  // otherwise work out again on every line.
  if (const auto given = GivenDbDir(call)) return ChooseDataFolder({}, given).folder;
  DataFolderPlaces places;
  return ChosenDataFolder(call, places).folder;
}

DataFolderChoice ChosenDataFolder(const Invocation& call, DataFolderPlaces& places) {
  places = StandardDataFolderPlaces(ProgramFolder());
  const auto given = GivenDbDir(call);
  // Only the per-user folder is ever put right, never a folder given.
  if (!given) MendPerUserDataFolder();
  DataFolderChoice choice = ChooseDataFolder(places, given);
  if (!choice.note.empty()) WriteError(choice.note);
  return choice;
}

void RefuseDbDir(const Invocation& call, const std::string& why) {
  if (call.IsSet(kDbDirOption.name)) throw CliError{"--db-dir does not apply: " + why};
}

DrugTable LoadDrugTableFrom(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    throw CliError{FromPath(folder) + (std::filesystem::exists(folder, ec) ? ": is not a folder" : ": no such folder")};
  }
  const std::filesystem::path path = folder / kDrugFileName;
  DrugTable table(0);
  if (auto error = LoadDrugDatabase(path, table)) throw CliError{error->Message()};
  if (!table.DbVersionOk()) throw CliError{FromPath(path) + ": " + VersionProblem(path, table)};
  return table;
}

const DrugTable& LoadDrugTable(const Invocation& call, TableUse use) {
  LoadedFile<DrugTable>& loaded = Memory().drugs;
  const std::filesystem::path path = ExistingDataFolder(call) / kDrugFileName;
  if (!loaded.Holds(path)) {
    loaded.Drop();
    // Stamped before the read: a file changed while it is read is read again next time.
    const std::optional<FileStamp> stamp = StampOf(path);
    DrugTable table(0);
    if (auto error = LoadDrugDatabase(path, table, use)) throw CliError{error->Message()};
    if (!table.DbVersionOk()) {
      throw CliError{FromPath(path) + ": " + VersionProblem(path, table)};
    }
    loaded.Keep(path, stamp, std::move(table));
  }
  // Once per run, however many databases a run uses (a batch may use several).
  bool& toldSample = Memory().toldSample;
  if (!toldSample && IsSampleData(loaded.Get())) {
    toldSample = true;
    WriteError(kSampleNotice);
  }
  return loaded.Get();
}

const ClassTable& LoadClassTable(const Invocation& call) {
  LoadedFile<ClassTable>& loaded = Memory().classes;
  const std::filesystem::path path = ExistingDataFolder(call) / kClassFileName;
  if (loaded.Holds(path)) return loaded.Get();
  loaded.Drop();
  const std::optional<FileStamp> stamp = StampOf(path);
  ClassTable table;
  if (auto error = LoadClassList(path, table)) throw CliError{error->Message()};
  return loaded.Keep(path, stamp, std::move(table));
}

}  // namespace qv::cli
