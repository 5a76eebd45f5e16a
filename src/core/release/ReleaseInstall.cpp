// SPDX-License-Identifier: MIT
#include "ReleaseInstall.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "../data/DataFiles.h"
#include "../os/OperationStamp.h"
#include "../os/PathText.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJournalHeader = "qorvanta release journal\n";
constexpr std::string_view kJournalEnd = "end\n";

fs::path Sibling(const fs::path& folder, const char* suffix) {
  fs::path path = folder;
  path += suffix;
  return path;
}

fs::path WithoutTrailingSeparator(const fs::path& folder) {
  const fs::path normal = folder.lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

// The start of a small regular file (never a link, a pipe or a device).
std::optional<std::string> SmallFileText(const fs::path& path) {
  std::error_code ec;
  if (fs::symlink_status(path, ec).type() != fs::file_type::regular) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::string text(4096, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

// A folder (not a link) holding this program's stamp; a stamp cut short by a
// kill while it was written still counts.
bool HasStamp(const fs::path& folder) {
  std::error_code ec;
  if (fs::symlink_status(folder, ec).type() != fs::file_type::directory) return false;
  const auto text = SmallFileText(folder / kStagingStampName);
  return text && std::string_view("qorvanta ").starts_with(text->substr(0, 9));
}

// The journal of an install or rollback: the operation, the release in use
// while it runs, and the end line, written before any rename.
struct Journal {
  std::string operation;  // "install" or "rollback"; empty: cut short before it was whole
  std::string inUse;      // the sibling's suffix (".previous", ".swap")
};

std::string JournalText(const char* operation, const char* inUse) {
  return std::string(kJournalHeader) + OperationStamp(operation) + "operation: " + operation + "\nin use: " + inUse +
         "\n" + std::string(kJournalEnd);
}

// Nothing: the file is not a journal of this program.
std::optional<Journal> ReadJournal(const fs::path& path) {
  const auto text = SmallFileText(path);
  if (!text) return std::nullopt;
  const std::string_view view(*text);
  if (!kJournalHeader.starts_with(view.substr(0, kJournalHeader.size()))) return std::nullopt;
  Journal journal;
  if (!view.ends_with(kJournalEnd)) return journal;  // cut short: no rename was made after it
  const auto value = [&](std::string_view key) {
    const auto at = view.find(key);
    if (at == std::string_view::npos) return std::string();
    const auto start = at + key.size();
    return std::string(view.substr(start, view.find('\n', start) - start));
  };
  journal.operation = value("\noperation: ");
  journal.inUse = value("\nin use: ");
  return journal;
}

// The data folder may be a folder, a link to one, or not there yet; a file in its place is not ours to move.
std::optional<std::string> FolderOrNothing(const fs::path& path) {
  std::error_code ec;
  if (!SomethingAt(path) || fs::is_directory(path, ec)) return std::nullopt;
  return PathText(path) + ": is not a folder; move it away first";
}

// What installing drops (the generation before <F>.previous) must be ours: a
// link (only the link goes), or a folder holding data files and nothing else.
std::optional<std::string> Droppable(const fs::path& path) {
  std::error_code ec;
  const auto type = fs::symlink_status(path, ec).type();
  if (type == fs::file_type::not_found || type == fs::file_type::symlink) return std::nullopt;
  if (type != fs::file_type::directory) return PathText(path) + ": is not a folder; move it away first";
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    const auto name = it->path().filename();
    const bool dataFile = (name == kDrugFileName || name == kClassFileName || name == kStagingStampName) &&
                          it->is_regular_file(ec) && !it->is_symlink(ec);
    if (!dataFile)
      return PathText(path) + ": holds " + PathText(name) + ", which is not a data file; move it away first";
  }
  if (ec) return PathText(path) + ": " + ec.message();
  return std::nullopt;
}

// True when `folder` holds exactly the two files of `release`, byte for byte.
bool HoldsSameRelease(const fs::path& folder, const Release& release) {
  const auto same = [](const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != bytes.size() || ec) return false;
    std::ifstream in(path, std::ios::binary);
    const std::string held{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return held == bytes;
  };
  return same(folder / kDrugFileName, release.drugBytes) && same(folder / kClassFileName, release.classBytes);
}

// Why the lock file could not be taken: another install or rollback holds it, or the system's words.
std::string LockProblem(const fs::path& lock, std::error_code error) {
  return PathText(lock) + ": " +
         (error == FileRefusal::HeldByAnother ? std::string("another install or rollback is running")
                                              : error.message());
}

// Why renaming to `to` failed: the name it found taken, or the system's words.
std::string RenameReason(std::error_code error, const fs::path& to) {
  return error == FileRefusal::AlreadyExists ? PathText(to) + " already exists" : error.message();
}

std::optional<std::string> RenameStep(FileSystem& fs, const fs::path& from, const fs::path& to) {
  if (auto error = fs.RenameNoReplace(from, to)) {
    return "cannot rename " + PathText(from) + " to " + PathText(to) + ": " + RenameReason(error, to);
  }
  return std::nullopt;
}

std::optional<std::string> RemoveStep(FileSystem& fs, const fs::path& path) {
  if (!SomethingAt(path)) return std::nullopt;
  if (auto error = fs.RemoveAll(path)) return "cannot remove " + PathText(path) + ": " + error.message();
  return std::nullopt;
}

// Renames and exchanges done so far, so that a failure can undo them, last first.
class Renames {
 public:
  explicit Renames(FileSystem& fs) : fs_(fs) {}

  std::optional<std::string> Rename(const fs::path& from, const fs::path& to) {
    if (auto error = RenameStep(fs_, from, to)) return error;
    done_.push_back({from, to, false});
    return std::nullopt;
  }

  // Exchanges two names; `unsupported` when the system cannot, nothing done then.
  std::optional<std::string> Exchange(const fs::path& a, const fs::path& b, bool& unsupported) {
    if (auto error = fs_.Exchange(a, b, unsupported)) {
      return "cannot exchange " + PathText(a) + " and " + PathText(b) + ": " + error.message();
    }
    if (!unsupported) done_.push_back({a, b, true});
    return std::nullopt;
  }

  std::optional<std::string> Undo() {
    while (!done_.empty()) {
      const Step step = done_.back();
      if (step.exchange) {
        bool unsupported = false;
        if (auto error = fs_.Exchange(step.from, step.to, unsupported)) {
          return "cannot exchange " + PathText(step.from) + " and " + PathText(step.to) + " back: " + error.message();
        }
      } else if (auto error = fs_.RenameNoReplace(step.to, step.from)) {
        return "cannot rename " + PathText(step.to) + " back to " + PathText(step.from) + ": " +
               RenameReason(error, step.from);
      }
      done_.pop_back();
    }
    return std::nullopt;
  }

 private:
  struct Step {
    fs::path from, to;
    bool exchange;
  };
  FileSystem& fs_;
  std::vector<Step> done_;
};

// A step failed: undo the renames, drop what this operation made, say why.
// When undoing fails too, everything stays as it is, journal included, for
// the next reader or operation to put right.
ReleaseOutcome Failed(std::string error, Renames& renames, const ReleaseFolders& folders, FileSystem& fs) {
  if (auto undo = renames.Undo()) {
    return {error + "; undoing the steps before it failed too: " + *undo +
                "; the next install, rollback or reader of the folder finishes or undoes it",
            {}};
  }
  // What this operation made goes if it can; what stays, the next one removes.
  if (HasStamp(folders.staging)) (void)fs.RemoveAll(folders.staging);
  (void)fs.RemoveAll(folders.journal);
  return {std::move(error), {}};
}

// An install the journal names: where the stamp is says how far it came.
std::optional<std::string> PutRightInstall(const ReleaseFolders& f, FileSystem& fs) {
  if (HasStamp(f.staging)) {
    if (!SomethingAt(f.current)) {
      // Between the renames: the new release, whole and flushed, moves in.
      if (auto error = RenameStep(fs, f.staging, f.current)) return error;
    } else {
      // Not swapped yet: undone.
      if (auto error = RemoveStep(fs, f.staging)) return error;
      if (SomethingAt(f.dropped) && !SomethingAt(f.previous)) {
        if (auto error = RenameStep(fs, f.dropped, f.previous)) return error;
      }
    }
  }
  if (HasStamp(f.current)) {
    // Swapped: an exchange left the replaced release as <F>.new.
    if (SomethingAt(f.staging)) {
      if (SomethingAt(f.previous))
        return PathText(f.previous) + ": in the way of the release an install replaced; move it away first";
      if (auto error = RenameStep(fs, f.staging, f.previous)) return error;
    }
    if (auto error = RemoveStep(fs, f.current / kStagingStampName)) return error;
  }
  return std::nullopt;
}

// A rollback by renames (where names cannot be exchanged): <F> was parked as <F>.swap.
std::optional<std::string> PutRightRollback(const ReleaseFolders& f, FileSystem& fs) {
  if (!SomethingAt(f.swapping)) return std::nullopt;
  if (!SomethingAt(f.current)) return RenameStep(fs, f.swapping, f.current);    // undone
  if (!SomethingAt(f.previous)) return RenameStep(fs, f.swapping, f.previous);  // finished
  return PathText(f.swapping) + ": left by a rollback, but both " + PathText(f.current) + " and " +
         PathText(f.previous) + " exist; move one of the three away first";
}

// What a killed install or rollback left, put right under the lock: the
// journal's operation finished or undone, the generation it dropped removed,
// a stamped staging folder of a killed copy removed.
std::optional<std::string> PutRight(const ReleaseFolders& f, FileSystem& fs) {
  if (SomethingAt(f.journal)) {
    const auto journal = ReadJournal(f.journal);
    if (!journal) return PathText(f.journal) + ": is not a journal of this program; move it away first";
    if (journal->operation == "install") {
      if (auto error = PutRightInstall(f, fs)) return error;
      if (auto error = RemoveStep(fs, f.dropped)) {
        return *error + " (the release an install dropped); remove it yourself if this keeps failing";
      }
    } else if (journal->operation == "rollback") {
      if (auto error = PutRightRollback(f, fs)) return error;
    }
    if (auto error = RemoveStep(fs, f.journal)) return error;
  }
  if (HasStamp(f.staging)) return RemoveStep(fs, f.staging);
  // Killed between making it and writing the stamp: an empty folder holds nothing to lose.
  std::error_code ec;
  if (fs::is_directory(f.staging, ec) && !fs::is_symlink(f.staging, ec) && fs::is_empty(f.staging, ec)) {
    return RemoveStep(fs, f.staging);
  }
  return std::nullopt;
}

// Takes the lock, puts right what a killed operation left, and refuses
// anything else in the way; on success `lock` holds the lock.
std::optional<std::string> Prepare(const ReleaseFolders& folders, FileSystem& fs, std::unique_ptr<FileLock>& lock) {
  const fs::path parent = folders.current.parent_path();
  if (auto error = fs.MakeFolders(parent)) return "cannot create folder " + PathText(parent) + ": " + error.message();
  std::error_code lockError;
  lock = fs.Lock(folders.lock, lockError);
  if (!lock) return LockProblem(folders.lock, lockError);
  if (auto problem = FolderOrNothing(folders.current)) return problem;
  if (auto error = PutRight(folders, fs)) return error;
  for (const fs::path& path : {folders.staging, folders.dropped, folders.swapping}) {
    if (SomethingAt(path)) {
      return PathText(path) +
             ": not made by this program (no stamp or journal of it); it is left as it is: move it away first";
    }
  }
  return std::nullopt;
}

std::optional<std::string> WriteStaging(const Release& release, const fs::path& staging, FileSystem& fs) {
  if (auto error = fs.MakeNewFolder(staging)) {
    return "cannot create folder " + PathText(staging) + ": " + error.message();
  }
  const std::string stamp = OperationStamp("install-db");
  const std::pair<const char*, std::string_view> files[] = {
      {kStagingStampName, stamp}, {kDrugFileName, release.drugBytes}, {kClassFileName, release.classBytes}};
  for (const auto& [name, bytes] : files) {
    const fs::path path = staging / name;
    if (auto error = fs.WriteNewFile(path, bytes)) return "cannot write " + PathText(path) + ": " + error.message();
  }
  if (auto error = fs.SyncFolder(staging)) return "cannot flush " + PathText(staging) + ": " + error.message();
  return std::nullopt;
}

std::optional<std::string> SyncParent(const ReleaseFolders& folders, FileSystem& fs) {
  const fs::path parent = folders.current.parent_path();
  if (auto error = fs.SyncFolder(parent)) return "cannot flush " + PathText(parent) + ": " + error.message();
  return std::nullopt;
}

std::optional<std::string> WriteOperationJournal(const ReleaseFolders& folders, const char* operation,
                                                 const char* inUse, FileSystem& fs) {
  if (auto error = fs.WriteNewFile(folders.journal, JournalText(operation, inUse))) {
    return "cannot write " + PathText(folders.journal) + ": " + error.message();
  }
  return SyncParent(folders, fs);
}

// After the swap: the stamp, the dropped generation and the journal go. A
// failure leaves the journal, so the next install, rollback or reader retries.
void Finish(const ReleaseFolders& folders, FileSystem& fs, ReleaseOutcome& outcome) {
  for (const fs::path& path : {folders.current / kStagingStampName, folders.dropped, folders.journal}) {
    if (auto error = RemoveStep(fs, path)) {
      outcome.notes.push_back(*error +
                              "; the next install, rollback or reader of the folder tries again (if it "
                              "keeps failing, remove it yourself)");
      return;
    }
  }
}

}  // namespace

ReleaseFolders::ReleaseFolders(const fs::path& dataFolder)
    : current(WithoutTrailingSeparator(dataFolder)),
      previous(Sibling(current, ".previous")),
      lock(Sibling(current, ".lock")),
      staging(Sibling(current, ".new")),
      dropped(Sibling(current, ".old")),
      swapping(Sibling(current, ".swap")),
      journal(Sibling(current, ".journal")) {}

bool HasPreviousRelease(const fs::path& dataFolder) {
  std::error_code ec;
  return fs::exists(ReleaseFolders(dataFolder).previous / kDrugFileName, ec);
}

ReleaseOutcome InstallRelease(const Release& release, const fs::path& dataFolder, FileSystem& fs) {
  const ReleaseFolders folders(dataFolder);
  std::unique_ptr<FileLock> lock;
  if (auto error = Prepare(folders, fs, lock)) return {error, {}};
  const bool replacing = SomethingAt(folders.current);
  if (replacing && HoldsSameRelease(folders.current, release)) {
    ReleaseOutcome unchanged;
    unchanged.unchanged = true;
    return unchanged;
  }
  if (replacing) {
    if (auto problem = Droppable(folders.previous)) return {problem, {}};
  }
  Renames renames(fs);
  if (auto error = WriteStaging(release, folders.staging, fs)) return Failed(*error, renames, folders, fs);
  std::optional<std::string> error = WriteOperationJournal(folders, "install", ".previous", fs);
  if (!error && replacing && SomethingAt(folders.previous)) error = renames.Rename(folders.previous, folders.dropped);
  bool unsupported = !replacing;
  if (!error && replacing) error = renames.Exchange(folders.staging, folders.current, unsupported);
  if (!error && replacing && !unsupported) error = renames.Rename(folders.staging, folders.previous);
  if (!error && replacing && unsupported) error = renames.Rename(folders.current, folders.previous);
  if (!error && unsupported) error = renames.Rename(folders.staging, folders.current);
  if (!error) error = SyncParent(folders, fs);
  if (error) return Failed(*error, renames, folders, fs);
  ReleaseOutcome outcome;
  Finish(folders, fs, outcome);
  return outcome;
}

ReleaseOutcome RollBackRelease(const fs::path& dataFolder, FileSystem& fs) {
  const ReleaseFolders folders(dataFolder);
  const auto nothing = [&] {
    return ReleaseOutcome{"nothing to roll back: " + PathText(folders.previous) + " holds no earlier release", {}};
  };
  if (!SomethingAt(folders.current.parent_path())) return nothing();  // never installed: create nothing
  std::unique_ptr<FileLock> lock;
  if (auto error = Prepare(folders, fs, lock)) return {error, {}};
  const bool current = SomethingAt(folders.current);
  const bool previous = HasPreviousRelease(folders.current);
  if (!previous && (!current || SomethingAt(folders.previous))) return nothing();
  Renames renames(fs);
  std::optional<std::string> error;
  if (current && previous) {
    bool unsupported = false;
    error = renames.Exchange(folders.current, folders.previous, unsupported);
    if (!error && unsupported) {
      // The release in use waits as <F>.swap while the previous one moves in.
      error = WriteOperationJournal(folders, "rollback", ".swap", fs);
      if (!error) error = renames.Rename(folders.current, folders.swapping);
      if (!error) error = renames.Rename(folders.previous, folders.current);
      if (!error) error = renames.Rename(folders.swapping, folders.previous);
    }
  } else if (previous) {
    error = renames.Rename(folders.previous, folders.current);
  } else {
    error = renames.Rename(folders.current, folders.previous);  // set aside: the release read before comes back
  }
  if (!error) error = SyncParent(folders, fs);
  if (error) return Failed(*error, renames, folders, fs);
  ReleaseOutcome outcome;
  Finish(folders, fs, outcome);
  return outcome;
}

FolderToRead FinishInterruptedRelease(const fs::path& dataFolder, FileSystem& fs) {
  const ReleaseFolders folders(dataFolder);
  if (!SomethingAt(folders.journal)) return {dataFolder, {}};
  std::error_code lockError;
  std::optional<std::string> problem;
  if (auto lock = fs.Lock(folders.lock, lockError)) {
    problem = PutRight(folders, fs);
  } else {
    problem = LockProblem(folders.lock, lockError);
  }
  std::error_code ec;
  if (!problem || fs::exists(folders.current / kDrugFileName, ec)) return {dataFolder, {}};
  const auto journal = ReadJournal(folders.journal);
  const fs::path inUse =
      Sibling(folders.current, journal && !journal->inUse.empty() ? journal->inUse.c_str() : ".previous");
  return {inUse, "an install or rollback of " + PathText(folders.current) +
                     " did not finish and cannot be put right now (" + *problem + "); reading " + PathText(inUse) +
                     ", the release its journal names as in use"};
}

}  // namespace qv
