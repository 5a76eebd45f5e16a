// SPDX-License-Identifier: MIT
#include "ReleaseInstall.h"

#include <system_error>
#include <utility>

#include "../data/DataFiles.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

fs::path Sibling(const fs::path& folder, const char* suffix) {
  fs::path path = folder;
  path += suffix;
  return path;
}

fs::path WithoutTrailingSeparator(const fs::path& folder) {
  const fs::path normal = folder.lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

bool SomethingAt(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// The data folder may be a folder, a link to one, or not there yet; a file in its place is not ours to move.
std::optional<std::string> FolderOrNothing(const fs::path& path) {
  std::error_code ec;
  if (!SomethingAt(path) || fs::is_directory(path, ec)) return std::nullopt;
  return path.string() + ": is not a folder; move it away first";
}

// What installing drops (the generation before <F>.previous) must be ours: a
// link (only the link goes), or a folder holding data files and nothing else.
std::optional<std::string> Droppable(const fs::path& path) {
  std::error_code ec;
  const auto type = fs::symlink_status(path, ec).type();
  if (type == fs::file_type::not_found || type == fs::file_type::symlink) return std::nullopt;
  if (type != fs::file_type::directory) return path.string() + ": is not a folder; move it away first";
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    const auto name = it->path().filename();
    const bool dataFile =
        (name == kDrugFileName || name == kClassFileName) && it->is_regular_file(ec) && !it->is_symlink(ec);
    if (!dataFile) return path.string() + ": holds " + name.string() + ", which is not a data file; move it away first";
  }
  if (ec) return path.string() + ": " + ec.message();
  return std::nullopt;
}

// Renames done so far, so that a failure can undo them, last first.
class Renames {
 public:
  explicit Renames(ReleaseFileSystem& fs) : fs_(fs) {}

  std::optional<std::string> Rename(const fs::path& from, const fs::path& to) {
    if (auto reason = fs_.Rename(from, to)) {
      return "cannot rename " + from.string() + " to " + to.string() + ": " + *reason;
    }
    done_.emplace_back(from, to);
    return std::nullopt;
  }

  std::optional<std::string> Undo() {
    while (!done_.empty()) {
      const auto [from, to] = done_.back();
      if (auto reason = fs_.Rename(to, from)) {
        return "cannot rename " + to.string() + " back to " + from.string() + ": " + *reason;
      }
      done_.pop_back();
    }
    return std::nullopt;
  }

 private:
  ReleaseFileSystem& fs_;
  std::vector<std::pair<fs::path, fs::path>> done_;
};

// A step failed: undo the renames, drop the staging folder, say why.
ReleaseOutcome Failed(std::string error, Renames& renames, const ReleaseFolders& folders, ReleaseFileSystem& fs) {
  if (auto undo = renames.Undo()) error += "; undoing the steps before it failed too: " + *undo;
  fs.RemoveAll(folders.staging);
  return {std::move(error), {}};
}

// What a killed install or rollback left: the staging folder goes; a
// generation in flight goes back to the place it came from when that is empty.
std::optional<std::string> Tidy(const ReleaseFolders& folders, ReleaseFileSystem& fs) {
  auto remove = [&](const fs::path& path) -> std::optional<std::string> {
    if (!SomethingAt(path)) return std::nullopt;
    if (auto reason = fs.RemoveAll(path)) return "cannot remove " + path.string() + ": " + *reason;
    return std::nullopt;
  };
  auto putBack = [&](const fs::path& from, const fs::path& to) -> std::optional<std::string> {
    if (auto reason = fs.Rename(from, to))
      return "cannot rename " + from.string() + " to " + to.string() + ": " + *reason;
    return std::nullopt;
  };
  if (auto error = remove(folders.staging)) return error;
  if (SomethingAt(folders.dropped)) {
    auto error = SomethingAt(folders.previous) ? remove(folders.dropped) : putBack(folders.dropped, folders.previous);
    if (error) return error;
  }
  if (SomethingAt(folders.swapping)) {
    if (!SomethingAt(folders.current)) return putBack(folders.swapping, folders.current);
    if (!SomethingAt(folders.previous)) return putBack(folders.swapping, folders.previous);
    return folders.swapping.string() + ": left by a rollback that did not finish; move it away first";
  }
  return std::nullopt;
}

// Takes the lock and checks what is in place; on success `lock` holds the lock.
std::optional<std::string> Prepare(const ReleaseFolders& folders, ReleaseFileSystem& fs, std::unique_ptr<FileLock>& lock) {
  const fs::path parent = folders.current.parent_path();
  if (auto reason = fs.MakeFolders(parent)) return "cannot create folder " + parent.string() + ": " + *reason;
  std::string reason;
  lock = fs.Lock(folders.lock, reason);
  if (!lock) return folders.lock.string() + ": " + reason;
  if (auto problem = FolderOrNothing(folders.current)) return problem;
  return Tidy(folders, fs);
}

std::optional<std::string> WriteStaging(const Release& release, const fs::path& staging, ReleaseFileSystem& fs) {
  if (auto reason = fs.MakeNewFolder(staging)) return "cannot create folder " + staging.string() + ": " + *reason;
  const std::pair<const char*, const std::string*> files[] = {{kDrugFileName, &release.drugBytes},
                                                              {kClassFileName, &release.classBytes}};
  for (const auto& [name, bytes] : files) {
    const fs::path path = staging / name;
    if (auto reason = fs.WriteNewFile(path, *bytes)) return "cannot write " + path.string() + ": " + *reason;
  }
  if (auto reason = fs.SyncFolder(staging)) return "cannot flush " + staging.string() + ": " + *reason;
  return std::nullopt;
}

std::optional<std::string> SyncParent(const ReleaseFolders& folders, ReleaseFileSystem& fs) {
  const fs::path parent = folders.current.parent_path();
  if (auto reason = fs.SyncFolder(parent)) return "cannot flush " + parent.string() + ": " + *reason;
  return std::nullopt;
}

}  // namespace

ReleaseFolders::ReleaseFolders(const fs::path& dataFolder)
    : current(WithoutTrailingSeparator(dataFolder)),
      previous(Sibling(current, ".previous")),
      lock(Sibling(current, ".lock")),
      staging(Sibling(current, ".new")),
      dropped(Sibling(current, ".old")),
      swapping(Sibling(current, ".swap")) {}

bool HasPreviousRelease(const fs::path& dataFolder) {
  std::error_code ec;
  return fs::exists(ReleaseFolders(dataFolder).previous / kDrugFileName, ec);
}

ReleaseOutcome InstallRelease(const Release& release, const fs::path& dataFolder, ReleaseFileSystem& fs) {
  const ReleaseFolders folders(dataFolder);
  std::unique_ptr<FileLock> lock;
  if (auto error = Prepare(folders, fs, lock)) return {error, {}};
  const bool replacing = SomethingAt(folders.current);
  if (replacing) {
    if (auto problem = Droppable(folders.previous)) return {problem, {}};
  }
  Renames renames(fs);
  if (auto error = WriteStaging(release, folders.staging, fs)) return Failed(*error, renames, folders, fs);

  std::optional<std::string> error;
  if (replacing && SomethingAt(folders.previous)) error = renames.Rename(folders.previous, folders.dropped);
  if (!error && replacing) error = renames.Rename(folders.current, folders.previous);
  if (!error) error = renames.Rename(folders.staging, folders.current);
  if (!error) error = SyncParent(folders, fs);
  if (error) return Failed(*error, renames, folders, fs);

  ReleaseOutcome outcome;
  if (SomethingAt(folders.dropped)) {
    if (auto reason = fs.RemoveAll(folders.dropped)) {
      outcome.notes.push_back("cannot remove " + folders.dropped.string() + ": " + *reason +
                              "; the next install removes it");
    }
  }
  return outcome;
}

ReleaseOutcome RollBackRelease(const fs::path& dataFolder, ReleaseFileSystem& fs) {
  const ReleaseFolders folders(dataFolder);
  const auto nothing = [&] {
    return ReleaseOutcome{"nothing to roll back: " + folders.previous.string() + " holds no earlier release", {}};
  };
  if (!SomethingAt(folders.current.parent_path())) return nothing();  // never installed: create nothing
  std::unique_ptr<FileLock> lock;
  if (auto error = Prepare(folders, fs, lock)) return {error, {}};
  if (!HasPreviousRelease(folders.current)) return nothing();
  // The release in use waits as <F>.swap while the previous one moves in.
  Renames renames(fs);
  std::optional<std::string> error;
  const bool swapping = SomethingAt(folders.current);
  if (swapping) error = renames.Rename(folders.current, folders.swapping);
  if (!error) error = renames.Rename(folders.previous, folders.current);
  if (!error && swapping) error = renames.Rename(folders.swapping, folders.previous);
  if (!error) error = SyncParent(folders, fs);
  if (error) return Failed(*error, renames, folders, fs);
  return {};
}

}  // namespace qv
