#pragma once
// What went wrong with one of the program's files, in words a user can act on.

#include <string>

namespace qv {

struct FileError {
  std::string path;
  std::string reason;

  // "<path>: <reason>"
  std::string Message() const { return path + ": " + reason; }
};

}  // namespace qv
