// SPDX-License-Identifier: MIT
#include "SavedFile.h"

#include "QtPath.h"
#include "QtText.h"
#include "core/os/AtomicFile.h"

namespace qv {

std::optional<QString> SaveFileAtomically(const QString& path, std::string_view bytes) {
  if (auto error = WriteFileAtomically(ToFilePath(path), bytes)) {
    return QStringLiteral("%1: %2").arg(path, FromUtf8(error->reason));
  }
  return std::nullopt;
}

}  // namespace qv
