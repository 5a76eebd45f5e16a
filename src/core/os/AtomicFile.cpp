// SPDX-License-Identifier: MIT
#include "AtomicFile.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "NativeFile.h"
#include "OperationStamp.h"
#include "PathText.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// What a target is, in words, when it is not a regular file or nothing yet.
std::optional<std::string> UnfitKind(const fs::path& path) {
  std::error_code ec;
  switch (fs::status(path, ec).type()) {
    case fs::file_type::not_found:
    case fs::file_type::regular: return std::nullopt;
    case fs::file_type::directory: return "is a folder";
    case fs::file_type::fifo: return "is a pipe (FIFO)";
    case fs::file_type::socket: return "is a socket";
    case fs::file_type::block:
    case fs::file_type::character: return "is a device";
    default:
      return ec && ec != std::errc::no_such_file_or_directory ? "cannot be examined: " + ec.message()
                                                              : "is not a regular file";
  }
}

// The file a target names, links followed (a dangling link names where it points).
fs::path Resolved(const fs::path& path) {
  std::error_code ec;
  fs::path resolved = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? path : resolved;
}

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::equivalent(a, b, ec) && !ec) return true;
  return Resolved(a) == Resolved(b);
}

}  // namespace

std::optional<FileError> RefuseUnfitTargets(std::span<const FileToWrite> files,
                                            std::span<const std::filesystem::path> readFiles) {
  for (std::size_t i = 0; i < files.size(); ++i) {
    const auto& target = files[i].target;
    if (auto kind = UnfitKind(target)) {
      return FileError{PathText(target), *kind + ", not a regular file to replace; nothing was written"};
    }
    for (const auto& read : readFiles) {
      if (SameFile(target, read)) {
        return FileError{PathText(target),
                         "is the file " + PathText(read) + " that is being read; nothing was written"};
      }
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (SameFile(target, files[j].target)) {
        return FileError{PathText(target), "is given for two outputs; nothing was written"};
      }
    }
  }
  return std::nullopt;
}

namespace {

// Creates a file under a name of our own beside `target` (`<target><tag><pid>-<n>`)
// through `create`, which says file_exists when the name is taken; the next
// name is tried then. On any other failure the half-made file is removed;
// a file that was there before us never is.
template <typename Create>
std::error_code CreateBeside(const std::filesystem::path& target, std::string_view tag, FileSystem& fs,
                             std::filesystem::path& name, Create create) {
  static std::atomic<unsigned> counter{0};
  std::error_code error;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target;
    name += std::string(tag) + std::to_string(CurrentProcessId()) + "-" + std::to_string(counter++);
    error = create(name);
    if (error != std::errc::file_exists) break;
  }
  if (error) {
    if (error != std::errc::file_exists) fs.Remove(name);
    name.clear();
  }
  return error;
}

// One commit of several files: what has been made so far, so that a failure
// can put everything back. No journal: a kill between two renames leaves the
// first file new and the others old, and the temporary files beside them.
class Commit {
 public:
  Commit(std::span<const FileToWrite> files, FileSystem& fs)
      : files_(files), fs_(fs), temps_(files.size()), kept_(files.size()) {}

  std::optional<FileError> Run() {
    for (const auto& file : files_) {
      const auto folder = file.target.parent_path();
      std::error_code error;
      if (!folder.empty()) std::filesystem::create_directories(folder, error);
      if (error) return FileErrorOf(PathText(folder), "cannot be created", error);
    }
    for (std::size_t i = 0; i < files_.size(); ++i) {
      const auto write = [&](const std::filesystem::path& temp) { return fs_.WriteNewFile(temp, files_[i].bytes); };
      if (auto error = CreateBeside(files_[i].target, ".new-", fs_, temps_[i], write)) {
        return Undo(FileErrorOf(PathText(files_[i].target), "cannot be written", error));
      }
    }
    // Every target but the last keeps its old content under a second name
    // until all are renamed: a failed rename after it puts that back.
    for (std::size_t i = 0; i + 1 < files_.size(); ++i) {
      const auto& target = files_[i].target;
      std::error_code error;
      const auto status = std::filesystem::symlink_status(target, error);
      if (!std::filesystem::exists(status) || std::filesystem::is_directory(status)) continue;
      const auto keep = [&](const std::filesystem::path& copy) { return fs_.KeepCopy(target, copy); };
      if (auto failure = CreateBeside(target, ".old-", fs_, kept_[i], keep)) {
        return Undo(FileErrorOf(PathText(target), "cannot be replaced", failure));
      }
    }
    for (; renamed_ < files_.size(); ++renamed_) {
      if (auto error = fs_.Rename(temps_[renamed_], files_[renamed_].target)) {
        return Undo(FileErrorOf(PathText(files_[renamed_].target), "cannot be replaced", error));
      }
    }
    for (const auto& kept : kept_) {
      if (!kept.empty()) fs_.Remove(kept);
    }
    return std::nullopt;
  }

 private:
  // Puts back every target already renamed and removes what we made.
  FileError Undo(FileError error) {
    for (std::size_t i = renamed_; i-- > 0;) {
      if (kept_[i].empty()) {
        fs_.Remove(files_[i].target);  // there was no file before
      } else if (auto failure = fs_.Rename(kept_[i], files_[i].target)) {
        // The old content stays under the second name, which is then not ours to remove.
        error.reason += "; " + PathText(files_[i].target) + " could not be put back (" + failure.message() +
                        "), its old content is in " + PathText(kept_[i]);
        kept_[i].clear();
      } else {
        kept_[i].clear();
      }
    }
    for (std::size_t i = renamed_; i < temps_.size(); ++i) {
      if (!temps_[i].empty()) fs_.Remove(temps_[i]);
    }
    for (const auto& kept : kept_) {
      if (!kept.empty()) fs_.Remove(kept);
    }
    return error;
  }

  std::span<const FileToWrite> files_;
  FileSystem& fs_;
  std::vector<std::filesystem::path> temps_;  // empty: not made
  std::vector<std::filesystem::path> kept_;   // empty: none kept
  std::size_t renamed_ = 0;
};

}  // namespace

std::optional<FileError> WriteFilesAtomically(std::span<const FileToWrite> files, FileSystem& fs) {
  if (auto error = RefuseUnfitTargets(files)) return error;
  // A link stays a link: the file it points to is the one replaced.
  std::vector<FileToWrite> resolved(files.begin(), files.end());
  for (auto& file : resolved) {
    std::error_code ec;
    if (std::filesystem::is_symlink(file.target, ec)) file.target = Resolved(file.target);
  }
  return Commit(resolved, fs).Run();
}

std::optional<FileError> RefuseLinkToOtherFile(const std::filesystem::path& target,
                                               const std::function<bool(std::string_view)>& isOurs,
                                               std::string_view what, std::size_t limit) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(target, ec)) return std::nullopt;
  const fs::path behind = Resolved(target);
  std::string bytes(limit + 1, '\0');
  std::size_t size = 0;
  std::string notRegular;
  const FileHandle file = OpenRegularFileForReading(behind, notRegular);
  if (file) size = std::fread(bytes.data(), 1, bytes.size(), file.get());
  if (file && !std::ferror(file.get()) && size <= limit && isOurs(std::string_view(bytes.data(), size))) {
    return std::nullopt;
  }
  return FileError{PathText(target), "is a link to " + PathText(behind) + ", which is not " + std::string(what) +
                                         " of this program; it is left as it is, and nothing was saved"};
}

std::optional<FileError> WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                             FileSystem& fs) {
  const FileToWrite file{target, bytes};
  return WriteFilesAtomically({&file, 1}, fs);
}

}  // namespace qv
