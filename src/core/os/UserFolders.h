// SPDX-License-Identifier: MIT
#pragma once
// The user's own base folders, which a user can write without administrator
// rights, by the XDG base directory rule.

#include <filesystem>

namespace qv {

enum class UserFolder {
  Data,    // $XDG_DATA_HOME, else ~/.local/share; on Windows %LOCALAPPDATA% (this computer's)
  Config,  // $XDG_CONFIG_HOME, else ~/.config; on Windows %APPDATA% (what roams with the user)
};

// The folder of that kind. Only an absolute value of a variable counts (a
// relative one is to be ignored; on Windows a path without its drive, such as
// \x, is relative too). Empty when there is no home folder to
// put it in.
std::filesystem::path UserBaseFolder(UserFolder kind);

// The program's own folder in it: qorvanta, or Qorvanta on Windows, as
// programs there name theirs. Empty when the base folder is.
std::filesystem::path UserProgramFolder(UserFolder kind);

}  // namespace qv
