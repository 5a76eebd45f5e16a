// SPDX-License-Identifier: MIT
#include "ProgramFolder.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace qv::cli {
namespace {

std::filesystem::path AskedProgramFolder() {
#ifdef _WIN32
  // The buffer starts at MAX_PATH wide characters.
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    // When the buffer is too small, the returned length equals the buffer size (the name was cut
    // short), so the buffer is doubled and the call repeated.
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    // A length of 0 means the call failed, and the result is an empty path.
    if (length == 0) return {};
    if (length < name.size()) {
      name.resize(length);
      break;
    }
    name.resize(name.size() * 2);
  }
  return std::filesystem::path(name).parent_path();
#else
  std::error_code ec;
  // /proc/self/exe is a link to the running executable; when reading it fails, for example without
  // /proc, the result is empty.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : program.parent_path();
#endif
}

}  // namespace

// Asked once: a batch looks for its data folder on every line.
std::filesystem::path ProgramFolder() {
  // A function-local static is computed on the first call only, and its initialization is
  // thread-safe.
  static const std::filesystem::path folder = AskedProgramFolder();
  return folder;
}

}  // namespace qv::cli
