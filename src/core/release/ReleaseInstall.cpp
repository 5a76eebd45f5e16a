// SPDX-License-Identifier: MIT
#include "ReleaseInstall.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>
#include <utility>

#include "../data/DataFiles.h"
#include "../os/PathText.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

fs::path Sibling(const fs::path& folder, const char* suffix) {
  fs::path path = folder;
  path += suffix;
  return path;
}

// Absolute, so that its siblings and its parent folder always have a name ("." too).
fs::path WithoutTrailingSeparator(const fs::path& folder) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(folder, ec);
  const fs::path normal = (ec ? folder : absolute).lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

bool StampIs(const fs::path& folder, const std::string& token) {
  const auto stamp = StampToken(folder);
  return !token.empty() && stamp && *stamp == token;
}

std::string LeftAlone(const fs::path& path, const std::string& why) {
  return PathText(path) + ": " + why + "; it is left as it is: move it away first";
}

// The data folder may be a folder, a link to one, or not there yet; a file in its place is not ours to move.
std::optional<std::string> FolderOrNothing(const fs::path& path) {
  std::error_code ec;
  if (!SomethingAt(path) || fs::is_directory(path, ec)) return std::nullopt;
  return PathText(path) + ": is not a folder; move it away first";
}

// A folder an install drops must be ours: a link (only the link goes), or a
// folder holding data files and nothing else.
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

// The stamp in `folder` goes when it holds `token`.
std::optional<std::string> RemoveStamp(FileSystem& fs, const fs::path& folder, const std::string& token) {
  if (!StampIs(folder, token)) return std::nullopt;
  return RemoveStep(fs, folder / kStagingStampName);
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

// An install the journal names: where its stamp is says how far it came.
std::optional<std::string> PutRightInstall(const ReleaseFolders& f, const std::string& token, FileSystem& fs,
                                           bool& finished) {
  if (StampIs(f.staging, token)) {
    if (!SomethingAt(f.current)) {
      // Between the renames: the new release, whole and flushed, moves in.
      if (auto error = RenameStep(fs, f.staging, f.current)) return error;
    } else {
      // Not swapped yet: undone.
      if (auto error = RemoveStep(fs, f.staging)) return error;
      if (SomethingAt(f.dropped) && !SomethingAt(f.previous)) return RenameStep(fs, f.dropped, f.previous);
      return std::nullopt;
    }
  }
  if (!StampIs(f.current, token)) return std::nullopt;
  // Swapped: an exchange left the replaced release as <F>.new.
  if (SomethingAt(f.staging)) {
    if (SomethingAt(f.previous))
      return PathText(f.previous) + ": in the way of the release an install replaced; move it away first";
    if (auto error = RenameStep(fs, f.staging, f.previous)) return error;
  }
  finished = true;
  if (auto error = RemoveStep(fs, f.dropped)) {
    return *error + " (the release an install dropped); remove it yourself if this keeps failing";
  }
  return std::nullopt;
}

// An import's replacement of a whole folder: the replaced one goes.
std::optional<std::string> PutRightReplace(const ReleaseFolders& f, const std::string& token, FileSystem& fs) {
  if (StampIs(f.staging, token)) {
    if (SomethingAt(f.current)) return RemoveStep(fs, f.staging);  // not swapped yet: undone
    if (auto error = RenameStep(fs, f.staging, f.current)) return error;
  }
  if (!StampIs(f.current, token)) return std::nullopt;
  if (auto error = RemoveStep(fs, f.staging)) return error;  // what an exchange left there
  return RemoveStep(fs, f.dropped);
}

// A rollback by renames: <F> was parked as <F>.swap.
std::optional<std::string> PutRightRollback(const ReleaseFolders& f, FileSystem& fs) {
  if (!SomethingAt(f.swapping)) return std::nullopt;
  if (!SomethingAt(f.current)) return RenameStep(fs, f.swapping, f.current);    // undone
  if (!SomethingAt(f.previous)) return RenameStep(fs, f.swapping, f.previous);  // finished
  return PathText(f.swapping) + ": left by a rollback, but both " + PathText(f.current) + " and " +
         PathText(f.previous) + " exist; move one of the three away first";
}

// The journal at <F>.journal when it is provably this program's: in its form,
// and its token in the stamp of a folder it speaks of. Else `refusal` says why.
std::optional<SwapJournal> BelievedJournal(const ReleaseFolders& f, std::string& refusal) {
  std::string why;
  auto journal = ReadSwapJournal(f.journal, why);
  if (!journal) {
    refusal = LeftAlone(f.journal, why + ", so not a journal of this program");
    return std::nullopt;
  }
  for (const fs::path& folder : {f.staging, f.current, f.swapping, f.previous}) {
    if (StampIs(folder, journal->token)) return journal;
  }
  refusal = LeftAlone(f.journal, "its token is in no folder this program staged, so it is not this program's");
  return std::nullopt;
}

// What a killed operation left, put right under the lock: the journal's
// operation finished or undone when it is believed; then a staged folder or
// stamp of the operation that held the lock before (`before`) removed.
std::optional<std::string> PutRight(const ReleaseFolders& f, const LockRecord& before, FileSystem& fs,
                                    bool& finishedInstall) {
  const std::string& lockToken = before.token;
  std::string token = lockToken;
  std::error_code ec;
  const bool stagedBefore = before.staged && fs::symlink_status(f.staging, ec).type() == fs::file_type::directory;
  const bool provenByLock = stagedBefore || StampIs(f.staging, lockToken) || StampIs(f.current, lockToken);
  if (SomethingAt(f.journal) && provenByLock && IsCutShortJournal(f.journal, lockToken)) {
    // Cut short while it was written, so no rename followed it.
    if (auto removed = RemoveStep(fs, f.journal)) return removed;
  }
  if (SomethingAt(f.journal)) {
    std::string refusal;
    const auto journal = BelievedJournal(f, refusal);
    if (!journal) return refusal;
    token = journal->token;
    std::optional<std::string> error;
    switch (journal->operation) {
      case SwapOperation::Install: error = PutRightInstall(f, token, fs, finishedInstall); break;
      case SwapOperation::Replace: error = PutRightReplace(f, token, fs); break;
      case SwapOperation::Rollback: error = PutRightRollback(f, fs); break;
    }
    if (error) return error;
    if (auto removed = RemoveStep(fs, f.journal)) return removed;
  }
  // Killed while copying: the lock says its holder made the staged folder, or its stamp holds the token.
  if ((stagedBefore && !SomethingAt(f.journal)) || StampIs(f.staging, token)) {
    if (auto error = RemoveStep(fs, f.staging)) return error;
  }
  // An empty folder holds nothing to lose.
  if (fs::symlink_status(f.staging, ec).type() == fs::file_type::directory && fs::is_empty(f.staging, ec)) {
    fs::remove(f.staging, ec);
  }
  for (const fs::path& folder : {f.current, f.previous}) {
    if (auto error = RemoveStamp(fs, folder, token)) return error;
  }
  return std::nullopt;
}

// Takes the lock of `f`, waiting at most `wait` for another operation: null,
// with `problem`, when it cannot, naming the process the lock file records.
std::unique_ptr<FileLock> TakeLock(const ReleaseFolders& f, FileSystem& fs, std::chrono::milliseconds wait,
                                   std::string& problem, bool& held) {
  held = false;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  std::error_code error;
  for (;;) {
    if (auto lock = fs.Lock(f.lock, error)) {
      if (!ReadLockRecord(lock->Recorded()).ours) {
        problem = LeftAlone(f.lock, "is not a lock file of this program");
        return nullptr;
      }
      return lock;
    }
    if (error != FileRefusal::HeldByAnother || std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (error != FileRefusal::HeldByAnother) {
    problem = PathText(f.lock) + ": " + error.message();
    return nullptr;
  }
  held = true;
  std::string holder = "another process";
  std::ifstream in(f.lock, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (const auto record = ReadLockRecord(text.substr(0, 4096)); !record.process.empty()) {
    holder = "process " + record.process;
  }
  problem = PathText(f.lock) + ": another install, rollback or import of " + PathText(f.current) + " is running (" +
            holder + " holds this lock)";
  if (wait.count() > 0) {
    problem += "; waited " + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(wait).count()) +
               " s, nothing changed: try again when it has finished";
  }
  return nullptr;
}

// Takes the lock, puts right what a killed operation left, and refuses
// anything else in the way; on success `lock` holds the lock.
std::optional<std::string> Prepare(const ReleaseFolders& folders, FileSystem& fs, std::unique_ptr<FileLock>& lock) {
  const fs::path parent = folders.current.parent_path();
  if (auto error = fs.MakeFolders(parent)) return "cannot create folder " + PathText(parent) + ": " + error.message();
  std::string problem;
  bool held = false;
  lock = TakeLock(folders, fs, kLockWait, problem, held);
  if (!lock) return problem;
  if (auto notFolder = FolderOrNothing(folders.current)) return notFolder;
  bool finished = false;
  if (auto error = PutRight(folders, ReadLockRecord(lock->Recorded()), fs, finished)) return error;
  for (const fs::path& path : {folders.staging, folders.dropped, folders.swapping}) {
    if (SomethingAt(path)) return LeftAlone(path, "not made by this program (no journal or lock of it speaks of it)");
  }
  return std::nullopt;
}

// An operation that stops before it made anything leaves no lock file behind,
// unless the file still records the token of one that was killed.
void LeaveNoLockFile(const std::unique_ptr<FileLock>& lock) {
  if (lock && ReadLockRecord(lock->Recorded()).token.empty()) lock->Discard();
}

// Starts an operation: its token goes into the lock file before anything is made.
std::optional<std::string> RecordToken(const ReleaseFolders& folders, FileLock& lock, const std::string& token) {
  if (!lock.Record(LockText(token))) return "cannot write " + PathText(folders.lock);
  return std::nullopt;
}

// `made` says whether the folder was made, and so is this operation's to remove.
std::optional<std::string> WriteStaging(const Release& release, const fs::path& staging, const std::string& token,
                                        FileSystem& fs, FileLock& lock, bool& made) {
  if (auto error = fs.MakeNewFolder(staging)) {
    return "cannot create folder " + PathText(staging) + ": " + error.message();
  }
  made = true;
  if (!lock.Record(LockText(token, true))) return "cannot write " + PathText(Sibling(staging, ".lock"));
  const std::string stamp = StampText("install-db", token);
  const std::pair<const char*, std::string_view> files[] = {
      {kStagingStampName, stamp}, {kDrugFileName, release.drugBytes}, {kClassFileName, release.classBytes}};
  for (const auto& [name, bytes] : files) {
    const fs::path path = staging / name;
    if (auto error = fs.WriteNewFile(path, bytes)) return "cannot write " + PathText(path) + ": " + error.message();
    // The data files keep the release's date; failing that they are only newer.
    std::error_code ignored;
    if (release.dataTime && std::string_view(name) != kStagingStampName)
      fs::last_write_time(path, *release.dataTime, ignored);
  }
  if (auto error = fs.SyncFolder(staging)) return "cannot flush " + PathText(staging) + ": " + error.message();
  return std::nullopt;
}

std::optional<std::string> SyncParent(const ReleaseFolders& folders, FileSystem& fs) {
  const fs::path parent = folders.current.parent_path();
  if (auto error = fs.SyncFolder(parent)) return "cannot flush " + PathText(parent) + ": " + error.message();
  return std::nullopt;
}

std::optional<std::string> WriteJournal(const ReleaseFolders& folders, SwapOperation operation,
                                        const std::string& token, FileSystem& fs) {
  if (auto error = fs.WriteNewFile(folders.journal, JournalText(operation, token))) {
    return "cannot write " + PathText(folders.journal) + ": " + error.message();
  }
  return SyncParent(folders, fs);
}

// A step failed: undo the renames, drop what this operation made, say why.
// When undoing fails too, everything stays as it is, journal included, for
// the next operation to put right.
ReleaseOutcome Failed(std::string error, Renames& renames, const ReleaseFolders& folders, const fs::path& made,
                      FileSystem& fs, FileLock& lock) {
  if (auto undo = renames.Undo()) {
    return {error + "; undoing the steps before it failed too: " + *undo +
                "; the next install, rollback or start of the program puts it right",
            {}};
  }
  // What this operation made goes if it can; what stays, the next one removes.
  const bool madeLeft = !made.empty() && SomethingAt(made) && fs.RemoveAll(made);
  const bool journalLeft = SomethingAt(folders.journal) && fs.RemoveAll(folders.journal);
  if (!madeLeft && !journalLeft) lock.Discard();
  return {std::move(error), {}};
}

// After the swap: what was dropped, the journal, then the stamps go (the
// journal before the stamp that proves it). A failure leaves the rest for the
// next operation, which tries again.
void Finish(const ReleaseFolders& folders, std::vector<fs::path> dropped, const std::string& token, FileSystem& fs,
            FileLock& lock, ReleaseOutcome& outcome) {
  dropped.push_back(folders.journal);
  for (const fs::path& path : dropped) {
    if (auto error = RemoveStep(fs, path)) {
      outcome.notes.push_back(*error +
                              "; the next install, rollback or start of the program tries again (if it keeps "
                              "failing, remove it yourself)");
      return;
    }
  }
  for (const fs::path& folder : {folders.current, folders.previous}) {
    if (auto error = RemoveStamp(fs, folder, token)) {
      outcome.notes.push_back(*error +
                              "; the next install, rollback or start of the program tries again (if it keeps "
                              "failing, remove it yourself)");
      return;
    }
  }
  lock.Discard();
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

bool HasPreviousRelease(const fs::path& dataFolder) { return HoldsDrugFile(ReleaseFolders(dataFolder).previous); }

ReleaseOutcome InstallRelease(const Release& release, const fs::path& dataFolder, FileSystem& fs,
                              ReplacedRelease replaced, const std::function<void()>& swapped) {
  const ReleaseFolders folders(dataFolder);
  std::unique_ptr<FileLock> lock;
  if (auto error = Prepare(folders, fs, lock)) {
    LeaveNoLockFile(lock);
    return {error, {}};
  }
  const bool replacing = SomethingAt(folders.current);
  if (replacing && HoldsSameRelease(folders.current, release)) {
    LeaveNoLockFile(lock);
    ReleaseOutcome unchanged;
    unchanged.unchanged = true;
    return unchanged;
  }
  const bool keep = replaced == ReplacedRelease::KeptAsPrevious;
  if (replacing) {
    if (auto problem = Droppable(keep ? folders.previous : folders.current)) {
      LeaveNoLockFile(lock);
      return {problem, {}};
    }
  }
  const std::string token = NewSwapToken();
  if (auto error = RecordToken(folders, *lock, token)) return {error, {}};
  Renames renames(fs);
  bool madeStaging = false;
  if (auto error = WriteStaging(release, folders.staging, token, fs, *lock, madeStaging)) {
    return Failed(*error, renames, folders, madeStaging ? folders.staging : fs::path(), fs, *lock);
  }
  std::optional<std::string> error =
      WriteJournal(folders, keep ? SwapOperation::Install : SwapOperation::Replace, token, fs);
  // Where a replaced folder ends up, to keep (<F>.previous) or to drop.
  const fs::path& aside = keep ? folders.previous : folders.dropped;
  if (!error && keep && replacing && SomethingAt(folders.previous)) {
    error = renames.Rename(folders.previous, folders.dropped);
  }
  bool unsupported = !replacing;
  if (!error && replacing) error = renames.Exchange(folders.staging, folders.current, unsupported);
  if (!error && replacing && !unsupported && keep) error = renames.Rename(folders.staging, folders.previous);
  if (!error && replacing && unsupported) error = renames.Rename(folders.current, aside);
  if (!error && unsupported) error = renames.Rename(folders.staging, folders.current);
  if (!error) error = SyncParent(folders, fs);
  if (error) return Failed(*error, renames, folders, folders.staging, fs, *lock);
  if (swapped) swapped();
  ReleaseOutcome outcome;
  std::vector<fs::path> dropped{folders.dropped};
  if (!keep) dropped.push_back(folders.staging);  // the replaced folder, where an exchange left it
  Finish(folders, std::move(dropped), token, fs, *lock, outcome);
  return outcome;
}

ReleaseOutcome RollBackRelease(const fs::path& dataFolder, FileSystem& fs) {
  const ReleaseFolders folders(dataFolder);
  const auto nothing = [&] {
    return ReleaseOutcome{"nothing to roll back: " + PathText(folders.previous) + " holds no earlier release", {}};
  };
  if (!SomethingAt(folders.current.parent_path())) return nothing();  // never installed: create nothing
  std::unique_ptr<FileLock> lock;
  if (auto error = Prepare(folders, fs, lock)) {
    LeaveNoLockFile(lock);
    return {error, {}};
  }
  const bool current = SomethingAt(folders.current);
  const bool previous = HasPreviousRelease(folders.current);
  if (!previous && (!current || SomethingAt(folders.previous))) {
    LeaveNoLockFile(lock);
    return nothing();
  }
  Renames renames(fs);
  std::string token;
  fs::path madeStamp;  // the stamp written into the release parked, which goes on a failure
  std::optional<std::string> error;
  if (current && previous) {
    bool unsupported = false;
    error = renames.Exchange(folders.current, folders.previous, unsupported);
    if (!error && unsupported) {
      // The release in use, stamped, waits as <F>.swap while the previous one moves in.
      token = NewSwapToken();
      error = RecordToken(folders, *lock, token);
      const fs::path stamp = folders.current / kStagingStampName;
      if (!error) {
        const std::error_code failure = fs.WriteNewFile(stamp, StampText("rollback-db", token));
        if (failure != std::errc::file_exists) madeStamp = stamp;
        if (failure) error = "cannot write " + PathText(stamp) + ": " + failure.message();
      }
      if (!error) error = WriteJournal(folders, SwapOperation::Rollback, token, fs);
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
  if (error) return Failed(*error, renames, folders, madeStamp, fs, *lock);
  ReleaseOutcome outcome;
  Finish(folders, {}, token, fs, *lock, outcome);
  return outcome;
}

Mending MendInterruptedRelease(const fs::path& dataFolder, FileSystem& fs) {
  const ReleaseFolders folders(dataFolder);
  Mending mending;
  const bool anything = SomethingAt(folders.lock) || SomethingAt(folders.journal) || SomethingAt(folders.staging) ||
                        SomethingAt(folders.current / kStagingStampName) ||
                        SomethingAt(folders.previous / kStagingStampName);
  if (!anything) return mending;
  std::string problem;
  bool held = false;
  const auto lock = TakeLock(folders, fs, std::chrono::milliseconds(0), problem, held);
  if (!lock) {
    // Another operation is running and puts it right itself; anything else is said.
    if (!held) mending.notes.push_back(problem);
    return mending;
  }
  if (auto error = PutRight(folders, ReadLockRecord(lock->Recorded()), fs, mending.finishedInstall)) {
    mending.notes.push_back(*error);
    return mending;
  }
  for (const fs::path& path : {folders.staging, folders.dropped, folders.swapping}) {
    if (SomethingAt(path)) {
      mending.notes.push_back(LeftAlone(path, "not made by this program (no journal or lock of it speaks of it)"));
    }
  }
  if (mending.notes.empty()) lock->Discard();
  return mending;
}

FolderToRead ReleaseToRead(const fs::path& dataFolder) {
  const ReleaseFolders folders(dataFolder);
  if (HoldsDrugFile(dataFolder) || !SomethingAt(folders.journal)) return {dataFolder, {}};
  std::string refusal;
  const auto journal = BelievedJournal(folders, refusal);
  if (!journal) return {dataFolder, {}};
  const fs::path& inUse = journal->operation == SwapOperation::Install   ? folders.previous
                          : journal->operation == SwapOperation::Replace ? folders.dropped
                                                                         : folders.swapping;
  if (!HoldsDrugFile(inUse)) return {dataFolder, {}};
  return {inUse, "a replacement of " + PathText(folders.current) + " did not finish; reading " + PathText(inUse) +
                     ", the release in use until the next install, rollback or start of the program puts it right"};
}

}  // namespace qv
