// SPDX-License-Identifier: MIT
// export: the data files of the data folder as CSV, in the form import reads.

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "Arguments.h"
#include "ClassCsv.h"
#include "CliError.h"
#include "Commands.h"
#include "Console.h"
#include "DataFolder.h"
#include "DrugCsv.h"
#include "core/os/AtomicFile.h"

namespace qv::cli {
namespace {

// The option's value names a CSV file, or "-" for standard output.
const Option kDrugsOut{"drugs", "FILE", "CSV file to write the drugs to"};
const Option kClassesOut{"classes", "FILE", "CSV file to write the class list to"};

// Builds the CSV bytes first, then checks every target, then writes. No file is touched unless all
// targets pass.
class ExportCommand : public Command {
 public:
  ExportCommand()
      : Command("export", "Writes the data files of the data folder as CSV, in the form import reads.", {},
                {kDrugsOut, kClassesOut},
                "qorvanta-cli export --db-dir Files/DBI --drugs drugs.csv --classes classes.csv",
                "Every drug slot 1 to 11999 that is not an empty record and every class slot that is\n"
                "not blank becomes a row with its Slot. Texts lose their trailing blanks and keep\n"
                "their leading ones; Price is the price shown, in the shortest form that reads back\n"
                "to the same value. Importing the result gives the same files again. FILE - is\n"
                "standard output. Only a regular file (or a link to one, which stays a link) is\n"
                "replaced, atomically: a folder, device, pipe or socket, a data file being read, or\n"
                "the same file for both outputs is refused (exit 2) and nothing is written.") {}

  // The drugs output is required, while the classes output is optional.
  int Execute(const Invocation& call) const override {
    const std::string drugsPath = RequiredOption(call, kDrugsOut, Name());
    // TableUse::Records is passed because export only reads records and needs no search columns.
    const csv::CsvWriter drugs = csv::DrugTableToCsv(LoadDrugTable(call, TableUse::Records));
    std::vector<FileToWrite> files{{ToPath(drugsPath), drugs.Bytes()}};
    // The classes writer is declared outside the if, so it lives until the writes below.
    std::optional<csv::CsvWriter> classes;
    if (call.IsSet(kClassesOut.name)) {
      const std::string classesPath = RequiredOption(call, kClassesOut, Name());
      classes = csv::ClassTableToCsv(LoadClassTable(call));
      files.push_back({ToPath(classesPath), classes->Bytes()});
    }
    const std::filesystem::path folder = DataFolder(call);
    // These are the folder's own data files. They are passed so that a target that is one of them
    // is refused before anything is written.
    const std::filesystem::path read[] = {folder / kDrugFileName, folder / kClassFileName};
    if (auto error = RefuseUnfitTargets(files, read)) throw CliError{error->Message()};
    // "-" is standard output, written as a stream after the files.
    const auto toStdout = std::stable_partition(files.begin(), files.end(),
                                                [](const FileToWrite& file) { return file.target != "-"; });
    // Both files or neither: a failure on the second leaves the first as it was.
    if (auto error = WriteFilesAtomically(std::span(files.begin(), toStdout))) throw CliError{error->Message()};
    // The files are written in their original order, because stable_partition keeps the order.
    for (auto it = toStdout; it != files.end(); ++it) WriteOut(std::string(it->bytes));
    return kExitOk;
  }
};

}  // namespace

// Factory for the export command; each call makes a new instance.
std::unique_ptr<Command> MakeExportCommand() { return std::make_unique<ExportCommand>(); }

}  // namespace qv::cli
