// SPDX-License-Identifier: MIT
#include "NativeFile.h"

#include <fcntl.h>

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qv {

// On Windows the path is wide text, so the mode is widened to match and the file is opened through
// _wfopen; elsewhere the path's own narrow text goes to fopen. Either way fclose owns a file that
// opened, and a failed open yields a null handle.
FileHandle OpenFile(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
  // Each byte of `mode` becomes one wide character, which keeps mode strings such as "rb" or "wb"
  // unchanged.
  const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
  return {::_wfopen(path.c_str(), wideMode.c_str()), &std::fclose};
#else
  return {std::fopen(path.c_str(), mode), &std::fclose};
#endif
}

// `reason` is cleared first, so an empty reason on a null result means errno explains the failure.
FileHandle OpenRegularFileForReading(const std::filesystem::path& path, std::string& reason) {
  reason.clear();
#ifdef _WIN32
  std::error_code ec;
  // When status fails, `ec` is set and the type says nothing useful, so the type checks below let
  // such a path through to OpenFile, which then sets errno.
  const auto type = std::filesystem::status(path, ec).type();
  if (type == std::filesystem::file_type::directory) {
    reason = "is a folder, not a file";
    return {nullptr, &std::fclose};
  }
  if (!ec && type != std::filesystem::file_type::regular) {
    reason = "is not a regular file";
    return {nullptr, &std::fclose};
  }
  return OpenFile(path, "rb");
#else
  // O_NONBLOCK: opening a pipe without a writer would wait for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // A failed open leaves its errno for the caller, with `reason` still empty.
  if (fd < 0) return {nullptr, &std::fclose};
  struct stat status {};
  // When fstat itself fails, `status` stays zeroed, so neither reason is set and only errno
  // reports the failure.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    // close may overwrite errno, so the cause of the refusal is saved here and put back below.
    const int error = errno;
    if (S_ISDIR(status.st_mode))
      reason = "is a folder, not a file";
    else if (status.st_mode != 0)
      reason = "is not a regular file";
    ::close(fd);
    errno = error;
    return {nullptr, &std::fclose};
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = ::fdopen(fd, "rb");
  // On success the FILE owns the descriptor and fclose will close it; only a failed fdopen leaves
  // the descriptor for us to close.
  if (!file) ::close(fd);
  return {file, &std::fclose};
#endif
}

// With O_EXCL/_O_EXCL the open fails with EEXIST when any file already has the name, so an
// existing file is never truncated. On POSIX the 0666 mode is narrowed by the process umask.
FileHandle CreateNewFile(const std::filesystem::path& path) {
#ifdef _WIN32
  const int fd =
      ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
  std::FILE* file = fd < 0 ? nullptr : ::_fdopen(fd, "wb");
  // If wrapping fails, the raw descriptor is closed here because no FILE owns it yet.
  if (fd >= 0 && !file) ::_close(fd);
#else
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "wb");
  if (fd >= 0 && !file) ::close(fd);
#endif
  return {file, &std::fclose};
}

// fflush moves the stdio buffer into the system first; without it, fsync/_commit would miss bytes
// still held by the stream.
bool FlushToDisk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
#ifdef _WIN32
  return ::_commit(::_fileno(file)) == 0;
#else
  return ::fsync(::fileno(file)) == 0;
#endif
}

// On POSIX the rename replaces `to` in one step. The folder that holds `to` is then flushed, with
// "." standing in for a bare name such as "x".
std::error_code RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef _WIN32
  if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
  return {static_cast<int>(::GetLastError()), std::system_category()};
#else
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  // A failed rename is returned at once, and nothing is flushed.
  if (ec) return ec;
  (void)FlushFolder(to.has_parent_path() ? to.parent_path() : std::filesystem::path("."));
  return {};
#endif
}

std::error_code FlushFolder(const std::filesystem::path& folder) {
#ifdef _WIN32
  (void)folder;
  return {};
#else
  // O_DIRECTORY makes the open fail for a path that is not a folder.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {errno, std::generic_category()};
  const int flushed = ::fsync(fd);
  // errno is read before close, which could change it.
  const int error = errno;
  ::close(fd);
  if (flushed != 0) return {error, std::generic_category()};
  return {};
#endif
}

// On Windows the file is opened only for its attributes, with every share mode so that readers and
// writers are not blocked. FILE_FLAG_BACKUP_SEMANTICS also lets a folder be opened.
std::optional<FileStamp> StampOf(const std::filesystem::path& path) {
#ifdef _WIN32
  const HANDLE handle =
      ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION information{};
  FILE_BASIC_INFO basic{};
  const bool described = ::GetFileInformationByHandle(handle, &information) &&
                         ::GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic);
  ::CloseHandle(handle);
  if (!described) return std::nullopt;
  // This joins two 32-bit halves into one 64-bit number: high 1 and low 2 give 4294967298.
  const auto join = [](DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; };
  // The system counts 100 ns since 1601; a stamp counts nanoseconds since 1970.
  const auto nanoseconds = [](const LARGE_INTEGER& time) {
    constexpr std::int64_t kFrom1601To1970 = 116'444'736'000'000'000;
    // The difference is in 100 ns ticks, so it is scaled by 100; a time equal to the offset gives
    // 0.
    return (time.QuadPart - kFrom1601To1970) * 100;
  };
  return FileStamp{information.dwVolumeSerialNumber, join(information.nFileIndexHigh, information.nFileIndexLow),
                   join(information.nFileSizeHigh, information.nFileSizeLow), nanoseconds(basic.LastWriteTime),
                   nanoseconds(basic.ChangeTime)};
#else
  struct stat status {};
  // stat follows links, so the stamp is that of the file a link points to.
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  const auto nanoseconds = [](const timespec& time) {
    // For example, 2 s and 5 ns gives 2000000005.
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
  };
  return FileStamp{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                   static_cast<std::uint64_t>(status.st_size), nanoseconds(status.st_mtim),
                   nanoseconds(status.st_ctim)};
#endif
}

}  // namespace qv
