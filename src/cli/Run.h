// SPDX-License-Identifier: MIT
#pragma once
// Parses the command line and runs the command it names.

#include <QMap>
#include <QStringList>

namespace qv::cli {

// `arguments` as the program received them, the program's name first.
// Returns the exit code.
int Run(const QStringList& arguments);

inline const QString kBatchCommandName = QStringLiteral("batch");

// One line of a batch, in the same words as a command line (the program's
// name first): a line may not start another batch nor give --db-dir, which
// belongs to the batch and comes in `batchOptions`. Prints through WriteOut;
// throws CliError when the line fails. Returns the exit code; `printsJson`
// tells whether what it printed is JSON (a command run with --json).
int RunBatchLine(const QStringList& arguments, const QMap<QString, QString>& batchOptions, bool& printsJson);

}  // namespace qv::cli
