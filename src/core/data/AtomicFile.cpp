#include "AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace qv {

std::optional<std::string> FileSystemOps::WriteNewFile(const std::filesystem::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return std::string(std::strerror(errno));
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string reason = std::strerror(errno);
      ::close(fd);
      return reason;
    }
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) return std::string(std::strerror(errno));
  return std::nullopt;
}

std::optional<std::string> FileSystemOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  if (ec) return ec.message();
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
  if (ec) return "cannot create folder " + folder.string() + ": " + ec.message();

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
    return "cannot write " + temp.string() + ": " + *error;
  }
  if (auto renameError = fs.Rename(temp, target)) {
    fs.Remove(temp);
    return "cannot replace " + target.string() + ": " + *renameError;
  }
  return std::nullopt;
}

}  // namespace qv
