// SPDX-License-Identifier: MIT
#pragma once
// A file a window saves at the user's request (an export): replaced
// atomically through the core's writer, its failure said with the path.

#include <QString>

#include <optional>
#include <string_view>

namespace qv {

// Writes `bytes` to `path` atomically; nothing when done, else "path: reason".
std::optional<QString> SaveFileAtomically(const QString& path, std::string_view bytes);

}  // namespace qv
