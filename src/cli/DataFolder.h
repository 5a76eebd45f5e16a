#pragma once
// The data folder a command reads: --db-dir, or Files/DBI beside the program.

#include <filesystem>

#include <QString>

#include "Command.h"
#include "core/data/ClassTable.h"
#include "core/data/DrugTable.h"

namespace qv::cli {

// A path given on the command line, as the file system spells it.
std::filesystem::path ToPath(const QString& text);
QString FromPath(const std::filesystem::path& path);

std::filesystem::path DataFolder(const Invocation& call);

// The drug database of the data folder; throws CliError when it cannot be
// read or is not of the version this program reads.
DrugTable LoadDrugTable(const Invocation& call);
// The class list of the data folder; throws CliError when it cannot be read.
ClassTable LoadClassTable(const Invocation& call);

}  // namespace qv::cli
