#pragma once
// Where the program finds its data files when --db-dir does not say.

#include <filesystem>

namespace qv {

// Files/DBI beside the program; when that holds no drug database but the
// installed share folder (../share/qorvanta/Files/DBI) does, that one.
std::filesystem::path DefaultDataFolder(const std::filesystem::path& programFolder);

}  // namespace qv
