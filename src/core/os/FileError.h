// SPDX-License-Identifier: MIT
#pragma once
// What went wrong with one of the program's files, in words a user can act on.

#include <string>
#include <string_view>
#include <system_error>

namespace qv {

struct FileError {
  std::string path;
  std::string reason;

  // "<path>: <reason>"
  std::string Message() const { return path + ": " + reason; }
};

// The error of a failed file operation on `path`: "<what>: <the system's
// words for code>", or the system's words alone when `what` is empty.
inline FileError FileErrorOf(const std::string& path, std::string_view what, std::error_code code) {
  std::string reason(what);
  if (!reason.empty()) reason += ": ";
  return {path, reason + code.message()};
}

}  // namespace qv
