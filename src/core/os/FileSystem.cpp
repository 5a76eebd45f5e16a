// SPDX-License-Identifier: MIT
#include "FileSystem.h"

#include <cerrno>
#include <string>
#include <utility>

#include "NativeFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace qv {
namespace {

// Gives FileRefusal values the words that error_code::message() shows; any other value reads
// "refused".
class FileRefusalCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "qorvanta file"; }
  std::string message(int value) const override {
    switch (static_cast<FileRefusal>(value)) {
      case FileRefusal::AlreadyExists: return "already exists";
      case FileRefusal::HeldByAnother: return "is held by another process";
    }
    return "refused";
  }
};

// Both lock kinds read at most this many bytes back from the lock file, so a longer record comes
// back cut off.
constexpr std::size_t kLockRecordLimit = 4096;

// Callers set errno to 0 before the call, so an errno still 0 means the call failed without saying
// why; `fallback` keeps the result non-empty, since a code of 0 would read as success.
std::error_code LastError(int fallback) { return {errno ? errno : fallback, std::generic_category()}; }

#ifdef _WIN32
std::error_code SystemError(DWORD code) { return {static_cast<int>(code), std::system_category()}; }

class WindowsLock : public FileLock {
 public:
  explicit WindowsLock(HANDLE handle) : handle_(handle) {}
  ~WindowsLock() override { CloseHandle(handle_); }
  // The read starts from the beginning because Record may have moved the file pointer; a failed
  // seek or read gives an empty record.
  std::string Recorded() const override {
    std::string text(kLockRecordLimit, '\0');
    DWORD read = 0;
    if (SetFilePointer(handle_, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER ||
        !ReadFile(handle_, text.data(), static_cast<DWORD>(text.size()), &read, nullptr)) {
      return {};
    }
    text.resize(read);
    return text;
  }
  bool Record(std::string_view text) override {
    DWORD written = 0;
    // SetEndOfFile after the write cuts off the tail of a longer earlier record: 10 old bytes and
    // 4 new ones leave 4.
    return SetFilePointer(handle_, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
           WriteFile(handle_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
           written == text.size() && SetEndOfFile(handle_) && FlushFileBuffers(handle_);
  }
  // An open file cannot be removed here: it is left empty, a lock file that
  // records no operation, which the next one takes as it is.
  void Discard() override {
    if (SetFilePointer(handle_, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER) SetEndOfFile(handle_);
  }

 private:
  HANDLE handle_;
};
#else
// True when the open file `fd` is still the file `path` names.
bool StillNamed(int fd, const std::filesystem::path& path) {
  // lstat, not stat: a link now at `path` is a different file and does not count. Inode and device
  // together identify the file.
  struct stat open {};
  struct stat named {};
  return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_ino == named.st_ino &&
         open.st_dev == named.st_dev;
}

class PosixLock : public FileLock {
 public:
  PosixLock(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  ~PosixLock() override { ::close(fd_); }  // closing releases the lock
  std::string Recorded() const override {
    std::string text(kLockRecordLimit, '\0');
    // pread leaves the file offset alone; a failed read (-1) gives an empty record, like an empty
    // file.
    const ssize_t read = ::pread(fd_, text.data(), text.size(), 0);
    text.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    return text;
  }
  bool Record(std::string_view text) override {
    // Truncating first means a shorter record leaves no old bytes behind; success needs the whole
    // text written and fsync to succeed.
    return ::ftruncate(fd_, 0) == 0 &&
           ::pwrite(fd_, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()) && ::fsync(fd_) == 0;
  }
  void Discard() override {
    // Unlinks only while `path` still names this open file, so a lock file made since by another
    // process is not removed.
    if (StillNamed(fd_, path_)) ::unlink(path_.c_str());
  }

 private:
  int fd_;
  std::filesystem::path path_;
};
#endif

}  // namespace

// symlink_status does not follow links, so a dangling link counts; a failure other than not-found
// gives type none, which also counts as something there.
bool SomethingAt(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

// One static category object: error_code compares categories by identity, so every FileRefusal
// code must share it.
std::error_code make_error_code(FileRefusal refusal) {
  static const FileRefusalCategory category;
  return {static_cast<int>(refusal), category};
}

std::error_code FileSystem::MakeFolders(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return ec;
}

std::error_code FileSystem::MakeNewFolder(const std::filesystem::path& path) {
  std::error_code ec;
  // create_directory returns false with no error only when a folder is already there; another kind
  // of file at `path` comes back as the system's error instead.
  if (!std::filesystem::create_directory(path, ec) && !ec) return FileRefusal::AlreadyExists;
  return ec;
}

std::error_code FileSystem::WriteNewFile(const std::filesystem::path& path, std::string_view bytes) {
  errno = 0;
  FileHandle file = CreateNewFile(path);
  if (!file) return LastError(EIO);
  errno = 0;
  // release() hands the FILE to fclose so the handle does not close it again; a failed fclose
  // counts as a failed write. On an earlier failure the handle still owns and closes the file.
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() || !FlushToDisk(file.get()) ||
      std::fclose(file.release()) != 0) {
    return LastError(EIO);
  }
  return {};
}

std::error_code FileSystem::KeepCopy(const std::filesystem::path& path, const std::filesystem::path& copy) {
  std::error_code error;
  std::filesystem::create_hard_link(path, copy, error);
  // file_exists is passed on unchanged so that CreateBeside tries its next name instead of
  // copying.
  if (!error || error == std::errc::file_exists) return error;
  // A file system without second names (FAT, some network shares): a copy does as well.
  error.clear();
  // With copy_options::none an existing `copy` is an error, never overwritten.
  std::filesystem::copy_file(path, copy, std::filesystem::copy_options::none, error);
  return error;
}

std::error_code FileSystem::SyncFolder(const std::filesystem::path& path) { return FlushFolder(path); }

std::error_code FileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return RenameOver(from, to);
}

std::error_code FileSystem::RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef _WIN32
  // Without MOVEFILE_REPLACE_EXISTING an existing `to` is refused by the system itself,
  // with either of two codes; both are the refusal the header promises.
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return {};
  const DWORD error = GetLastError();
  if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return FileRefusal::AlreadyExists;
  return SystemError(error);
#else
  // rename() would silently replace an empty folder or a file at `to`.
  if (SomethingAt(to)) return FileRefusal::AlreadyExists;
  if (::rename(from.c_str(), to.c_str()) != 0) return LastError(EIO);
  return {};
#endif
}

std::error_code FileSystem::Exchange(const std::filesystem::path& a, const std::filesystem::path& b,
                                     bool& unsupported) {
  // Reset first, so the flag is true only when the exchange step is missing.
  unsupported = false;
#if defined(__linux__) && defined(SYS_renameat2)
  constexpr unsigned kRenameExchange = 2;  // RENAME_EXCHANGE, which older C libraries do not name
  if (::syscall(SYS_renameat2, AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), kRenameExchange) == 0) return {};
  // These three codes mean the kernel or the file system lacks the exchange; any other error is a
  // real failure, returned with `unsupported` false.
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return LastError(EIO);
#else
  (void)a;
  (void)b;
#endif
  // Reached on every system but Linux with renameat2 too: the empty code alone is not success,
  // callers must check the flag.
  unsupported = true;
  return {};
}

void FileSystem::Remove(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

std::error_code FileSystem::RemoveAll(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
  if (ec != std::errc::permission_denied) return ec;
  // A folder without write permission keeps its entries: its owner may give it back and try again.
  std::error_code ignored;
  const auto writable = [&](const std::filesystem::path& folder) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
  };
  // symlink_status: a link at `path` is removed as a link, and nothing behind it is made writable.
  if (std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::directory) {
    writable(path);
    // The walk stops at its first error; the second remove_all runs anyway and reports what is
    // still left.
    for (std::filesystem::recursive_directory_iterator it(path, ignored), end; !ignored && it != end;
         it.increment(ignored)) {
      // is_directory follows links, so the link check keeps permissions from being changed on a
      // folder outside the tree.
      if (it->is_directory(ignored) && !it->is_symlink(ignored)) writable(it->path());
    }
  }
  ec.clear();
  std::filesystem::remove_all(path, ec);
  return ec;
}

std::unique_ptr<FileLock> FileSystem::Lock(const std::filesystem::path& path, std::error_code& error) {
  error.clear();
#ifdef _WIN32
  // No sharing: a second opener fails until the handle is closed.
  const HANDLE handle =
      CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    error = code == ERROR_SHARING_VIOLATION ? std::error_code(FileRefusal::HeldByAnother) : SystemError(code);
    return nullptr;
  }
  return std::make_unique<WindowsLock>(handle);
#else
  for (int attempt = 0; attempt < 100; ++attempt) {
    // O_NOFOLLOW: a link in the lock's place is refused, not followed to a file elsewhere.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      error = LastError(EIO);
      return nullptr;
    }
    // LOCK_NB never waits: a lock held elsewhere fails at once with EWOULDBLOCK, reported as
    // HeldByAnother.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int code = errno;
      ::close(fd);
      error = code == EWOULDBLOCK ? std::error_code(FileRefusal::HeldByAnother)
                                  : std::error_code(code, std::generic_category());
      return nullptr;
    }
    // Between open and flock the holder may have discarded (unlinked) the file; a lock on that
    // unnamed file would exclude nobody, so it is dropped and `path` opened again.
    if (StillNamed(fd, path)) return std::make_unique<PosixLock>(fd, path);
    ::close(fd);  // its holder removed it meanwhile: the next one is the lock
  }
  // A hundred lock files removed in a row under our hands is taken as the lock being held.
  error = FileRefusal::HeldByAnother;
  return nullptr;
#endif
}

FileSystem& RealFileSystem() {
  // A function-local static: one shared instance, made on first use, that is the default
  // FileSystem argument elsewhere.
  static FileSystem real;
  return real;
}

}  // namespace qv
