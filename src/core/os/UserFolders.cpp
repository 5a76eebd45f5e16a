// SPDX-License-Identifier: MIT
#include "UserFolders.h"

#include <cstdlib>

namespace qv {

// Only an absolute value is used. With no XDG_DATA_HOME and HOME=/home/u, Data gives
// /home/u/.local/share. A relative XDG value falls back to HOME.
std::filesystem::path UserBaseFolder(UserFolder kind) {
#ifdef _WIN32
  const wchar_t* folder = _wgetenv(kind == UserFolder::Data ? L"LOCALAPPDATA" : L"APPDATA");
  if (folder == nullptr) return {};
  std::filesystem::path base(folder);
  if (!base.is_absolute()) return {};  // "\\x" or "x" would name a folder of the drive or folder in use
  return base;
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

// An empty base stays empty, so a caller never gets a bare relative "qorvanta" folder in the
// current directory.
std::filesystem::path UserProgramFolder(UserFolder kind) {
  const std::filesystem::path base = UserBaseFolder(kind);
  if (base.empty()) return {};
#ifdef _WIN32
  return base / "Qorvanta";
#else
  return base / "qorvanta";
#endif
}

}  // namespace qv
