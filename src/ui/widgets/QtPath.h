// SPDX-License-Identifier: MIT
#pragma once
// The one place a file name of Qt's becomes a path of the core's.

#include <QString>
#include <filesystem>

namespace qv {

// The path a QString names, every letter kept: the wide characters on
// Windows, the file-name encoding of the system (QFile::encodeName) elsewhere.
std::filesystem::path ToFilePath(const QString& name);

}  // namespace qv
