// SPDX-License-Identifier: MIT
#include "AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <string>
#include <vector>

#include "NativeFile.h"

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace qv {
namespace {

std::error_code LastError(int fallback) { return {errno ? errno : fallback, std::generic_category()}; }

}  // namespace

std::error_code FileSystemOps::WriteNewFile(const std::filesystem::path& path, std::string_view bytes) {
  errno = 0;
  FileHandle file = CreateNewFile(path);
  if (!file) return LastError(EIO);
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() || !FlushToDisk(file.get()) ||
      std::fclose(file.release()) != 0) {
    return LastError(EIO);
  }
  return {};
}

std::error_code FileSystemOps::KeepCopy(const std::filesystem::path& path, const std::filesystem::path& copy) {
  std::error_code error;
  std::filesystem::create_hard_link(path, copy, error);
  if (!error || error == std::errc::file_exists) return error;
  // A file system without second names (FAT, some network shares): a copy does as well.
  error.clear();
  std::filesystem::copy_file(path, copy, std::filesystem::copy_options::none, error);
  return error;
}

std::error_code FileSystemOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return RenameOver(from, to);
}

void FileSystemOps::Remove(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

FileSystemOps& RealFileSystem() {
  static FileSystemOps real;
  return real;
}

namespace {

// Creates a file under a name of our own beside `target` (`<target><tag><pid>-<n>`)
// through `create`, which says file_exists when the name is taken; the next
// name is tried then. On any other failure the half-made file is removed;
// a file that was there before us never is.
template <typename Create>
std::error_code CreateBeside(const std::filesystem::path& target, std::string_view tag, FileSystemOps& fs,
                             std::filesystem::path& name, Create create) {
  static std::atomic<unsigned> counter{0};
  std::error_code error;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target;
    name += std::string(tag) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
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
// can put everything back.
class Commit {
 public:
  Commit(std::span<const FileToWrite> files, FileSystemOps& fs)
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
  FileSystemOps& fs_;
  std::vector<std::filesystem::path> temps_;  // empty: not made
  std::vector<std::filesystem::path> kept_;   // empty: none kept
  std::size_t renamed_ = 0;
};

}  // namespace

std::optional<FileError> WriteFilesAtomically(std::span<const FileToWrite> files, FileSystemOps& fs) {
  return Commit(files, fs).Run();
}

std::optional<FileError> WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                             FileSystemOps& fs) {
  const FileToWrite file{target, bytes};
  return WriteFilesAtomically({&file, 1}, fs);
}

}  // namespace qv
