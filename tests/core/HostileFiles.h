#pragma once
// Files that cannot be read, for the tests of hostile files.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace qv::test {

// A file that opens but fails on the first read (I/O error), for root too:
// reading this process's own memory at address 0, which is never mapped.
inline const std::filesystem::path kFailsOnRead = "/proc/self/mem";

// Why a test that relies on file permissions cannot run, or empty when it can:
// root reads and writes whatever the permissions say.
inline std::string PermissionsDoNotBind() {
  return ::geteuid() == 0 ? "running as root, which file permissions do not stop" : "";
}

}  // namespace qv::test
