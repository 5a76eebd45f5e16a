// SPDX-License-Identifier: MIT
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace qv::fuzz {
namespace {

// Never destroyed, so that the exit handler can still read it.
const std::filesystem::path& ScratchFolder() {
  // Built once, on the first call, by the lambda that initializes this static; the name carries
  // the process id, so fuzzing processes that share one temp directory each get a folder of their
  // own.
  static const auto* folder = [] {
    auto* path = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                           ("qorvanta-fuzz-" + std::to_string(::getpid())));
    std::filesystem::create_directories(*path);
    // Registered inside the initializer, so it is registered once; it calls ScratchFolder again,
    // which returns the path already built, and the error_code overload keeps a failed removal
    // from throwing while the process exits.
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(ScratchFolder(), ec);
    });
    return path;
  }();
  return *folder;
}

}  // namespace

std::filesystem::path WriteScratchFile(std::string_view name, std::string_view bytes) {
  const auto path = ScratchFolder() / name;
  // Truncation drops what an earlier run wrote under the same name.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Fail("the scratch file could be written", __FILE__, __LINE__);
  return path;
}

std::filesystem::path FreshScratchFolder(std::string_view name) {
  const auto path = ScratchFolder() / name;
  // Without an error_code, a failure here throws instead of reaching Fail.
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

void Fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: rule broken: %s\n", file, line, condition);
  std::abort();
}

}  // namespace qv::fuzz
