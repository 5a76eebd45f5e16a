// SPDX-License-Identifier: MIT
// qorvanta-cli: the rules of Qorvanta on the command line, and the importer
// and exporter of its data files.

#include <QCoreApplication>
#include <QStringList>

#include "CliError.h"
#include "Console.h"
#include "Run.h"
#include "core/text/Cp1256.h"

int main(int argc, char** argv) {
  // Arguments are taken as UTF-8 bytes before Qt sees them: a byte sequence
  // that is not UTF-8 would otherwise turn silently into replacement characters.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && !qv::DecodeUtf8(argv[i])) {
      qv::cli::WriteError(QStringLiteral("argument %1 is not valid UTF-8").arg(i));
      return qv::cli::kExitError;
    }
    arguments << QString::fromUtf8(argv[i]);
  }
  QCoreApplication app(argc, argv);
  return qv::cli::Run(arguments);
}
