// SPDX-License-Identifier: MIT
#pragma once
// The variable that names the folder above the per-user data folder, and the
// folder of the program in it: $XDG_DATA_HOME/qorvanta/Files/DBI, on Windows
// %LOCALAPPDATA%\Qorvanta\Files\DBI. Tests point it at a folder of their own,
// so that they never touch the real user's releases or history.

#include <string>

namespace qv::test {

#ifdef _WIN32
inline const std::string kUserDataVariable = "LOCALAPPDATA";
inline const std::string kUserProgramFolder = "Qorvanta";
#else
inline const std::string kUserDataVariable = "XDG_DATA_HOME";
inline const std::string kUserProgramFolder = "qorvanta";
#endif

}  // namespace qv::test
