#pragma once
// Replacing a file so that it is never seen half-written: the new content goes
// to a fresh file beside the target, is flushed to disk, and is renamed over
// the target. A failure at any step leaves the old file whole.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The steps, behind an interface so that tests can make any of them fail.
class FileSystemOps {
 public:
  virtual ~FileSystemOps() = default;
  // Creates `path` (which must not exist) holding `bytes`, flushed to disk.
  virtual std::optional<std::string> WriteNewFile(const std::filesystem::path& path, std::string_view bytes);
  virtual std::optional<std::string> Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual void Remove(const std::filesystem::path& path);
};

FileSystemOps& RealFileSystem();

// Writes `bytes` as the new content of `target`, creating its folder when
// missing. Returns the reason when it failed; the old file is then untouched.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                               FileSystemOps& fs = RealFileSystem());

}  // namespace qv
