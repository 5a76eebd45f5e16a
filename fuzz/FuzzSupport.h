// SPDX-License-Identifier: MIT
#pragma once
// What every fuzz target shares: a private scratch folder for the files it
// hands to the loaders, and a check that stops the run when a rule breaks.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace qv::fuzz {

// Writes `bytes` as the whole content of file `name` in this process's own
// scratch folder (created on first use, removed at exit) and returns its path.
std::filesystem::path WriteScratchFile(std::string_view name, std::string_view bytes);

// A fresh, empty sub-folder `name` of the scratch folder.
std::filesystem::path FreshScratchFolder(std::string_view name);

// The records of `recordSize` bytes that `size` bytes hold, a cut one counted,
// kept within least..most: the size of a table made for an input.
inline int RecordsIn(std::size_t size, int recordSize, int least, int most) {
  const std::size_t records = (size + recordSize - 1) / recordSize;
  return records < std::size_t(least) ? least : records > std::size_t(most) ? most : static_cast<int>(records);
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] void Fail(const char* condition, const char* file, int line);

}  // namespace qv::fuzz

// A rule the code under test must keep whatever the input; a break aborts,
// so that libFuzzer saves the input that broke it.
#define FUZZ_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::qv::fuzz::Fail(#condition, __FILE__, __LINE__))
