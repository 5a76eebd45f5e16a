// SPDX-License-Identifier: MIT
// import: builds both data files from CSV, or writes nothing at all.

#include <algorithm>
#include <optional>
#include <vector>

#include "Arguments.h"
#include "ClassCsv.h"
#include "CliError.h"
#include "Commands.h"
#include "Console.h"
#include "CsvFields.h"
#include "DataFolder.h"
#include "DrugCsv.h"
#include "core/data/DataFiles.h"
#include "core/data/SampleData.h"
#include "core/release/SaveDataFiles.h"
#include "core/text/Text.h"

namespace qv::cli {
namespace {

const Option kDrugsIn{"drugs", "FILE", "CSV of the drugs to read"};
const Option kClassesIn{"classes", "FILE", "CSV of the class list to read (without it the class list is empty)"};
const Option kOut{
    "out", "DIR",
    std::string("folder to write ") + kDrugFileName + " and " + kClassFileName + " into (created when missing)"};
const Option kVersion{"version", "N",
                      "database version stored in slot " + std::to_string(kVersionSlot) + " (default " +
                          FormatSingle(kDatabaseVersion) + ")"};
const Option kSample{"sample", "", "mark the database as invented sample data, not for clinical use"};

// None when not given: the CSV's version record is kept, else 1411 is stamped.
std::optional<float> VersionOption(const Invocation& call) {
  // An empty value is refused rather than taken as not given.
  if (!call.IsSet(kVersion.name)) return std::nullopt;
  float version = 0;
  const std::string text = call.Value(kVersion.name);
  if (text.empty()) throw CliError{"--version needs a number"};
  // ParseFloat32 returns a problem text on failure, which is reported after the option's name.
  if (auto problem = csv::ParseFloat32(text, version)) throw CliError{"--version: " + *problem};
  return version;
}

// The table of a CSV file given on the command line; its reading error as the CLI's.
csv::CsvTable ReadCsv(const std::string& path) {
  csv::CsvRead read = csv::ReadCsvFile(ToPath(path));
  // A read error stops the import before any row is looked at.
  if (read.error) throw CliError{*read.error};
  return std::move(read.table);
}

constexpr std::size_t kRefusalsShown = 20;  // a file of bad rows is not a screenful per row

// The first refusals, file by file and row by row; `shown` counts them over
// both files. Returns how many were left unshown.
std::size_t ReportRefusals(const std::string& path, std::vector<csv::Refusal> refusals, std::size_t& shown) {
  // stable_sort orders by row while keeping the refusals of one row in the order they were
  // reported.
  std::stable_sort(refusals.begin(), refusals.end(),
                   [](const csv::Refusal& a, const csv::Refusal& b) { return a.row < b.row; });
  std::size_t left = 0;
  for (const auto& refusal : refusals) {
    // Once the count shared over both files reaches the limit, the rest are only counted; e.g. 15
    // drug refusals and 10 class refusals show all 15, then 5 class ones, leaving 5.
    if (shown == kRefusalsShown) {
      ++left;
      continue;
    }
    WriteError(path + ": row " + std::to_string(refusal.row) + ": " + refusal.reason);
    ++shown;
  }
  return left;
}

class ImportCommand : public Command {
 public:
  ImportCommand()
      : Command("import", "Writes " + DataFileNames() + " from CSV files.", {},
                {kDrugsIn, kClassesIn, kOut, kVersion, kSample},
                "qorvanta-cli import --drugs drugs.csv --classes classes.csv --out Files/DBI",
                std::string("The first row of a CSV names its columns, in any order. Drug columns are named after the\n"
                            "record fields (TradeName, GenericName, ..., Reserved3); class columns are ListText1 to\n"
                            "ListText6, ListText5 holding the class. A missing column is blank or 0. Rows without a\n"
                            "Slot take the next free slot from 1. Price is the price shown; the file stores it with\n"
                            "the slot's price offset. Slot " +
                            std::to_string(kVersionSlot) + " holds the version record: a row with Slot " +
                            std::to_string(kVersionSlot) +
                            " (as\n"
                            "export writes it) is restored as it is, --version then stamping only its version. Rows\n"
                            "count from the header as row 1. When any row is refused, every refusal is listed and\n"
                            "nothing is written.\n"
                            "With --sample the version record marks the database as sample data; the program and\n"
                            "qorvanta-cli then say on every run that it is not for clinical use.")) {}

  // Options are read, both tables built, refusals and the version checked and the sample mark set
  // before SaveDataFiles, the only step that writes, so every earlier failure leaves the output
  // folder untouched.
  int Execute(const Invocation& call) const override {
    const std::string drugsPath = RequiredOption(call, kDrugsIn, Name());
    const std::string outDir = RequiredOption(call, kOut, Name());
    const std::optional<float> version = VersionOption(call);

    // Both CSV files are converted before any refusal is acted on, so the refusals of both are
    // reported together.
    csv::DrugImport drugs = csv::DrugTableFromCsv(ReadCsv(drugsPath), version);
    csv::ClassImport classes;
    std::string classesPath;
    if (call.IsSet(kClassesIn.name)) {
      classesPath = call.Value(kClassesIn.name);
      // Without --classes, classesPath stays empty and classes keeps its default state, so the
      // later report for it is given an empty path alongside its refusal list.
      classes = csv::ClassTableFromCsv(ReadCsv(classesPath));
    }
    const std::size_t refused = drugs.refusals.size() + classes.refusals.size();
    if (refused > 0) {
      std::size_t shown = 0;
      const std::size_t left =
          ReportRefusals(drugsPath, drugs.refusals, shown) + ReportRefusals(classesPath, classes.refusals, shown);
      if (left > 0) WriteError("and " + std::to_string(left) + " more");
      // The total counts every refusal, shown or not.
      throw CliError{"nothing written: " + std::to_string(refused) + " problem(s) in the input"};
    }

    // The version checked here came from --version when it was given, else from the CSV's version
    // record.
    if (!drugs.table.DbVersionOk()) {
      throw CliError{"--version " + call.Value(kVersion.name) + " is not a database version this program reads (" +
                     FormatSingle(kDatabaseVersion) + "); nothing written"};
    }
    // The sample mark is set after the checks and before saving, so it is in the table that is
    // written.
    if (call.IsSet(kSample.name)) MarkAsSampleData(drugs.table);

    // The CSV paths go to SaveDataFiles along with the tables; the classes path is added only when
    // one was given.
    std::vector<std::filesystem::path> inputs{ToPath(drugsPath)};
    if (!classesPath.empty()) inputs.push_back(ToPath(classesPath));
    if (auto error = SaveDataFiles(ToPath(outDir), drugs.table, classes.table, RealFileSystem(), inputs)) {
      throw CliError{error->Message()};
    }
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<Command> MakeImportCommand() { return std::make_unique<ImportCommand>(); }

}  // namespace qv::cli
