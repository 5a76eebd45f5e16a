// SPDX-License-Identifier: MIT
// releases: the releases the release history holds, oldest first.

#include <utility>

#include "CliError.h"
#include "Commands.h"
#include "Console.h"
#include "CsvFile.h"
#include "DiffOutput.h"
#include "HistoryAccess.h"
#include "Json.h"
#include "core/os/PathText.h"

namespace qv::cli {
namespace {

// The releases command: it lists every recorded release, in the text, CSV or JSON form that the
// options choose.
class ReleasesCommand : public Command {
 public:
  ReleasesCommand()
      : Command("releases", "Lists the releases the release history holds, oldest first.", {},
                {kHistoryJsonOption, kHistoryCsvOption}, "qorvanta-cli releases --json",
                "Oldest first: by the date of their data, then in the order recorded. \"date from\" says\n"
                "where the data date came from: given (history add --date), files (the newest modification\n"
                "time of the two files) or recorded (neither: the day it was recorded). \"in use\" marks\n"
                "the release whose files the data folder holds (--db-dir, or the folder the commands read).\n"
                "JSON: [{\"id\", \"dataDate\", \"dataDateFrom\", \"recorded\", \"products\", \"inUse\",\n"
                "\"source\"}].") {}

  int Execute(const Invocation& call) const override {
    const RowFormat format = ChosenRowFormat(call);
    HistoryStore store = OpenHistoryToRead();
    const std::vector<RecordedRelease> releases = store.Releases();
    // Empty when the data folder's release is not known; comparing an empty optional with an id is
    // false, so then no release is marked.
    const std::optional<std::int64_t> inUse = ReleaseInUse(call, store);
    const auto isInUse = [&](const RecordedRelease& release) { return inUse == release.id; };
    if (format == RowFormat::JsonArray) {
      Json rows = Json::array();
      for (const auto& release : releases) {
        // In JSON, id, products and inUse stay a number, a number and a bool rather than text.
        rows.push_back({{"id", release.id},
                        {"dataDate", release.facts.dataDate},
                        {"dataDateFrom", DataDateFromWord(release.facts.dataDateFrom)},
                        {"recorded", release.facts.recorded},
                        {"products", release.products},
                        {"inUse", isInUse(release)},
                        {"source", release.facts.source}});
      }
      WriteOutJson(std::move(rows));
      return kExitOk;
    }
    std::vector<std::vector<std::string>> rows = {
        {"id", "data date", "date from", "recorded", "products", "in use", "source"}};
    for (const auto& release : releases) {
      rows.push_back({std::to_string(release.id), release.facts.dataDate, DataDateFromWord(release.facts.dataDateFrom),
                      release.facts.recorded, std::to_string(release.products), isInUse(release) ? "yes" : "",
                      release.facts.source});
    }
    if (format == RowFormat::Csv) {
      csv::CsvWriter csv;
      csv.AddRow({"id", "data_date", "data_date_from", "recorded", "products", "in_use", "source"});
      // Row 0 is the display header; the CSV writes its own snake_case header in its place.
      for (std::size_t i = 1; i < rows.size(); ++i) csv.AddRow(rows[i]);
      WriteOut(csv.Bytes());
    } else {
      // The title names the history file the store opened.
      WriteOut(TitledTable("Releases in " + PathText(store.File()), rows));
    }
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<Command> MakeReleasesCommand() { return std::make_unique<ReleasesCommand>(); }

}  // namespace qv::cli
