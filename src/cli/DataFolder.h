// SPDX-License-Identifier: MIT
#pragma once
// The data folder a command reads: --db-dir, or the first of the standard
// places that holds a drug database (core/data/DataFiles.h).

#include <filesystem>
#include <string>

#include "Command.h"
#include "core/data/ClassTable.h"
#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"
#include "core/data/DrugTable.h"
#include "core/release/DataFolderChoice.h"

namespace qv::cli {

// A path given on the command line (UTF-8), as the file system spells it;
// and back, for messages.
std::filesystem::path ToPath(const std::string& utf8);
std::string FromPath(const std::filesystem::path& path);

std::filesystem::path DataFolder(const Invocation& call);
// The data folder and why it was chosen, with the places looked in.
DataFolderChoice ChosenDataFolder(const Invocation& call, DataFolderPlaces& places);
// At the start of a command for the per-user data folder (once a run): what a
// killed install, rollback or import left there is put right
// (MendInterruptedRelease), and an install finished so is recorded in the
// release history as install-db records it. Never for a folder given.
void MendPerUserDataFolder();
// For commands that work on folders of their own: throws CliError when --db-dir is given.
void RefuseDbDir(const Invocation& call, const std::string& why);

// Forgets the notice given by an earlier run in the same process, so that
// every run says what a fresh process would. Tables read earlier are kept:
// a file is read again whenever its stamp (core/os/NativeFile.h) changed,
// so a run answers as a fresh process would.
void StartRun();

// The drug database of the data folder; throws CliError when it cannot be
// read or is not of the version this program reads. Each file is read once
// and again only when it has changed, so a batch of questions shares one
// load; `use` says whether the search columns are wanted, which a command
// that only shows records never builds.
const DrugTable& LoadDrugTable(const Invocation& call, TableUse use);
// The class list of the data folder, read as above; throws CliError when it
// cannot be read.
const ClassTable& LoadClassTable(const Invocation& call);
// The drug database of a given folder, read anew, for the records only;
// throws CliError as above.
DrugTable LoadDrugTableFrom(const std::filesystem::path& folder);

}  // namespace qv::cli
