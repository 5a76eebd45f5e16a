#include "AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "NativeFile.h"

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace qv {

std::optional<std::string> FileSystemOps::WriteNewFile(const std::filesystem::path& path, std::string_view bytes) {
  errno = 0;
  FileHandle file = CreateNewFile(path);
  if (!file) return std::string(std::strerror(errno));
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() || !FlushToDisk(file.get()) ||
      std::fclose(file.release()) != 0) {
    return std::string(std::strerror(errno ? errno : EIO));
  }
  return std::nullopt;
}

std::optional<std::string> FileSystemOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (const std::error_code ec = RenameOver(from, to)) return ec.message();
  return std::nullopt;
}

void FileSystemOps::Remove(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

FileSystemOps& RealFileSystem() {
  static FileSystemOps real;
  return real;
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                               FileSystemOps& fs) {
  std::error_code ec;
  const auto folder = target.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot create folder " + PathText(folder) + ": " + ec.message();

  // A name of our own beside the target; O_EXCL refuses one that exists already.
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp;
  std::optional<std::string> error;
  bool nameTaken = false;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = target;
    temp += ".new-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    error = fs.WriteNewFile(temp, bytes);
    nameTaken = error && *error == std::strerror(EEXIST);
    if (!nameTaken) break;
  }
  if (error) {
    if (!nameTaken) fs.Remove(temp);  // never remove a file that was there before us
    return "cannot write " + PathText(temp) + ": " + *error;
  }
  if (auto renameError = fs.Rename(temp, target)) {
    fs.Remove(temp);
    return "cannot replace " + PathText(target) + ": " + *renameError;
  }
  return std::nullopt;
}

}  // namespace qv
