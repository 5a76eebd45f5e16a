// SPDX-License-Identifier: MIT
#include "QtPath.h"

#include <QFile>

namespace qv {

std::filesystem::path ToFilePath(const QString& name) {
#ifdef _WIN32
  return std::filesystem::path(name.toStdWString());
#else
  // QByteArray::toStdString copies the encoded bytes as they are, with no conversion of its own.
  return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

}  // namespace qv
