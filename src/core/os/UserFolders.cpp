// SPDX-License-Identifier: MIT
#include "UserFolders.h"

#include <cstdlib>

namespace qv {

std::filesystem::path UserBaseFolder(UserFolder kind) {
#ifdef _WIN32
  (void)kind;
  const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
  if (local && *local) return std::filesystem::path(local);
  return {};
#else
  const bool data = kind == UserFolder::Data;
  const char* xdg = std::getenv(data ? "XDG_DATA_HOME" : "XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return std::filesystem::path(xdg);
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/')
    return data ? std::filesystem::path(home) / ".local" / "share" : std::filesystem::path(home) / ".config";
  return {};
#endif
}

}  // namespace qv
