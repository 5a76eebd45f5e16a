// SPDX-License-Identifier: MIT
#include "SavedFile.h"

#include <QFile>

#include "QtText.h"
#include "core/data/AtomicFile.h"

namespace qv {

std::optional<QString> SaveFileAtomically(const QString& path, std::string_view bytes) {
  if (auto error = WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes)) {
    return QStringLiteral("%1: %2").arg(path, FromUtf8(error->reason));
  }
  return std::nullopt;
}

}  // namespace qv
