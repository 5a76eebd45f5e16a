#pragma once
// The data folder a command reads: --db-dir, or the first of the standard
// places that holds a drug database (core/data/DataFiles.h).

#include <filesystem>

#include <QString>

#include "Command.h"
#include "core/data/ClassTable.h"
#include "core/data/DataFiles.h"
#include "core/data/DrugTable.h"

namespace qv::cli {

// A path given on the command line, as the file system spells it.
std::filesystem::path ToPath(const QString& text);
QString FromPath(const std::filesystem::path& path);

std::filesystem::path DataFolder(const Invocation& call);
// The data folder and why it was chosen, with the places looked in.
DataFolderChoice ChosenDataFolder(const Invocation& call, DataFolderPlaces& places);
// For commands that work on folders of their own: throws CliError when --db-dir is given.
void RefuseDbDir(const Invocation& call, const QString& why);

// The drug database of the data folder; throws CliError when it cannot be
// read or is not of the version this program reads.
DrugTable LoadDrugTable(const Invocation& call);
// The same for the drug database of a given folder.
DrugTable LoadDrugTableFrom(const std::filesystem::path& folder);
// The class list of the data folder; throws CliError when it cannot be read.
ClassTable LoadClassTable(const Invocation& call);

}  // namespace qv::cli
