// SPDX-License-Identifier: MIT
#pragma once
// The folder of the running program, where the data folder beside it is
// looked for.

#include <filesystem>

namespace qv::cli {

// The folder of the executable file, links resolved; empty when the system
// does not say.
std::filesystem::path ProgramFolder();

}  // namespace qv::cli
