#pragma once
// Parses the command line and runs the command it names.

#include <QStringList>

namespace qv::cli {

// `arguments` as the program received them, the program's name first.
// Returns the exit code.
int Run(const QStringList& arguments);

}  // namespace qv::cli
