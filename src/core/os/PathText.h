// SPDX-License-Identifier: MIT
#pragma once
// The one way a path becomes text, for every message that names a file.

#include <filesystem>
#include <string>

namespace qv {

// The path as UTF-8 text. path.string() cannot hold every letter of a wide
// Windows path (it throws for a name outside the system's code page).
std::string PathText(const std::filesystem::path& path);

}  // namespace qv
