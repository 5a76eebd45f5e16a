// SPDX-License-Identifier: MIT
#pragma once
// A file a window saves at the user's request (an export): replaced
// atomically through the core's writer, its failure said with the path.

#include <QString>

#include <functional>
#include <optional>
#include <string_view>

class QWidget;

namespace qv {

// Writes `bytes` to `path` atomically; nothing when done, else "path: reason".
std::optional<QString> SaveFileAtomically(const QString& path, std::string_view bytes);

// What an export asks and says, in the captions of the window that exports.
struct ExportQuestion {
  QString window;         // the title of the warning
  QString title;          // the title of the file dialog: "Export CSV"
  QString suggestedName;  // "changes.csv"
  QString filter;         // "CSV files (*.csv);;All files (*)"
  QString failure;        // "The file could not be written."
};

// Writes a file where the user asks `question` to save it, no matter what
// it holds: `write` returns nothing when done, else "path: reason", which a
// warning shows under the failure. Nothing when the user cancels.
void ExportAsked(QWidget* parent, const ExportQuestion& question,
                 const std::function<std::optional<QString>(const QString& path)>& write);

}  // namespace qv
