// SPDX-License-Identifier: MIT
#pragma once
// Files that cannot be read, for the tests of hostile files.

#ifndef _WIN32
#include <unistd.h>
#endif

#include <filesystem>
#include <string>

namespace qv::test {

// A file that opens but fails on the first read (I/O error), for root too:
// reading this process's own memory at address 0, which is never mapped.
// Windows has no such file; there the tests that use it leave it out.
inline const std::filesystem::path kFailsOnRead = "/proc/self/mem";
#ifdef _WIN32
inline constexpr bool kHasFileThatFailsOnRead = false;
#else
inline constexpr bool kHasFileThatFailsOnRead = true;
#endif

// Why a test that relies on file permissions cannot run, or empty when it can:
// root reads and writes whatever the permissions say, and Windows has no
// POSIX permissions.
inline std::string PermissionsDoNotBind() {
#ifdef _WIN32
  return "Windows has no POSIX file permissions";
#else
  return ::geteuid() == 0 ? "running as root, which file permissions do not stop" : "";
#endif
}

}  // namespace qv::test
