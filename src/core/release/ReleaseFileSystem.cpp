// SPDX-License-Identifier: MIT
#include "ReleaseFileSystem.h"

#include <system_error>

#include "../data/AtomicFile.h"
#include "../data/NativeFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace qv {
namespace {

std::optional<std::string> Reason(const std::error_code& ec) {
  // An empty error code means success, which is returned as nullopt.
  if (ec) return ec.message();
  return std::nullopt;
}

#ifdef _WIN32
// Windows error codes are turned into text through the system category.
std::string SystemReason(DWORD code) { return std::system_category().message(static_cast<int>(code)); }

class WindowsLock : public FileLock {
 public:
  explicit WindowsLock(HANDLE handle) : handle_(handle) {}
  // Closing the handle ends the unshared open, which lets the next opener in.
  ~WindowsLock() override { CloseHandle(handle_); }

 private:
  HANDLE handle_;
};
#else
std::string SystemReason(int code) { return std::strerror(code); }

bool SomethingAt(const std::filesystem::path& path) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link still counts as something at `path`.
  return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

class PosixLock : public FileLock {
 public:
  explicit PosixLock(int fd) : fd_(fd) {}
  ~PosixLock() override { ::close(fd_); }  // closing releases the lock

 private:
  int fd_;
};
#endif

}  // namespace

std::optional<std::string> ReleaseFileSystem::MakeFolders(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // create_directories reports no error when `path` is already a folder.
  return Reason(ec);
}

std::optional<std::string> ReleaseFileSystem::MakeNewFolder(const std::filesystem::path& path) {
  std::error_code ec;
  // create_directory returns false without an error only when a folder is already there; anything
  // else in the way comes back in `ec`.
  if (!std::filesystem::create_directory(path, ec) && !ec) return std::string("already exists");
  return Reason(ec);
}

std::optional<std::string> ReleaseFileSystem::WriteNewFile(const std::filesystem::path& path, std::string_view bytes) {
  return Reason(RealFileSystem().WriteNewFile(path, bytes));
}

std::optional<std::string> ReleaseFileSystem::SyncFolder(const std::filesystem::path& path) {
  return Reason(FlushFolder(path));
}

std::optional<std::string> ReleaseFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef _WIN32
  // Without MOVEFILE_REPLACE_EXISTING an existing `to` is refused by the system itself.
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return SystemReason(GetLastError());
  return std::nullopt;
#else
  // rename() would silently replace an empty folder or a file at `to`.
  if (SomethingAt(to)) return to.string() + " already exists";
  // errno is read straight after the failing call, before anything else can change it.
  if (::rename(from.c_str(), to.c_str()) != 0) return SystemReason(errno);
  return std::nullopt;
#endif
}

std::optional<std::string> ReleaseFileSystem::Exchange(const std::filesystem::path& a, const std::filesystem::path& b,
                                                       bool& unsupported) {
  unsupported = false;
#if defined(__linux__) && defined(SYS_renameat2)
  constexpr unsigned kRenameExchange = 2;  // RENAME_EXCHANGE, which older C libraries do not name
  if (::syscall(SYS_renameat2, AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), kRenameExchange) == 0) return std::nullopt;
  // These three errors mean the kernel or the file system lacks the exchange, so control falls
  // through to report it as unsupported; any other error is returned.
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return SystemReason(errno);
#else
  (void)a;
  (void)b;
#endif
  // Other platforms also land here: unsupported with no error tells the caller to fall back to
  // plain renames.
  unsupported = true;
  return std::nullopt;
}

std::optional<std::string> ReleaseFileSystem::RemoveAll(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  // Only a permission refusal earns a second attempt; success and every other error are returned
  // at once.
  if (ec != std::errc::permission_denied) return Reason(ec);
  // A folder without write permission keeps its entries: its owner may give it back and try again.
  std::error_code ignored;
  const auto writable = [&](const std::filesystem::path& folder) {
    // Adds the owner's read, write and execute bits and keeps the rest; errors are ignored because
    // the second removal reports what still fails.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
  };
  // symlink_status is used so that a link to a folder is only removed, and its target's
  // permissions are not touched.
  if (std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::directory) {
    writable(path);
    for (std::filesystem::recursive_directory_iterator it(path, ignored), end; !ignored && it != end;
         it.increment(ignored)) {
      if (it->is_directory(ignored) && !it->is_symlink(ignored)) writable(it->path());
    }
  }
  ec.clear();
  // The result of this second attempt is final.
  std::filesystem::remove_all(path, ec);
  return Reason(ec);
}

std::unique_ptr<FileLock> ReleaseFileSystem::Lock(const std::filesystem::path& path, std::string& reason) {
#ifdef _WIN32
  // No sharing: a second opener fails until the handle is closed.
  const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // A sharing violation means another process still has the lock file open.
    reason = error == ERROR_SHARING_VIOLATION ? "another install or rollback is running" : SystemReason(error);
    return nullptr;
  }
  return std::make_unique<WindowsLock>(handle);
#else
  // O_NOFOLLOW: a link in the lock's place is refused, not followed to a file elsewhere.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    reason = SystemReason(errno);
    return nullptr;
  }
  // LOCK_NB makes a held lock fail at once instead of blocking.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // errno is saved before close, which may overwrite it.
    const int error = errno;
    ::close(fd);
    reason = error == EWOULDBLOCK ? "another install or rollback is running" : SystemReason(error);
    return nullptr;
  }
  // PosixLock now owns `fd` and closes it on destruction.
  return std::make_unique<PosixLock>(fd);
#endif
}

ReleaseFileSystem& RealReleaseFileSystem() {
  // A function-local static is created once, on the first call, with thread-safe initialization.
  static ReleaseFileSystem real;
  return real;
}

}  // namespace qv
