// SPDX-License-Identifier: MIT
#include "SavedFile.h"

#include <QFileDialog>
#include <QMessageBox>

#include "QtPath.h"
#include "QtText.h"
#include "core/os/AtomicFile.h"

namespace qv {

std::optional<QString> SaveFileAtomically(const QString& path, std::string_view bytes) {
  // The core writer's error carries its reason in UTF-8; putting the path before it says which
  // file could not be written.
  if (auto error = WriteFileAtomically(ToFilePath(path), bytes)) {
    return QStringLiteral("%1: %2").arg(path, FromUtf8(error->reason));
  }
  return std::nullopt;
}

void ExportAsked(QWidget* parent, const ExportQuestion& question,
                 const std::function<std::optional<QString>(const QString& path)>& write) {
  const QString path = QFileDialog::getSaveFileName(parent, question.title, question.suggestedName, question.filter);
  // An empty path means the dialog was cancelled: `write` is not called and nothing is said.
  if (path.isEmpty()) return;
  if (const auto error = write(path)) {
    // The window's failure sentence first, then "path: reason" on a line of its own.
    QMessageBox::warning(parent, question.window, question.failure + QLatin1Char('\n') + *error);
  }
}

}  // namespace qv
