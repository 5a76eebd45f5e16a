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

class ReleasesCommand : public Command {
 public:
  ReleasesCommand()
      : Command("releases", "Lists the releases the release history holds, oldest first.", {},
                {kHistoryJsonOption, kHistoryCsvOption}, "qorvanta-cli releases --json",
                "Oldest first: by the date of their data, then in the order recorded. \"in use\" marks the\n"
                "release whose files the data folder holds (--db-dir, or the folder the commands read).\n"
                "JSON: [{\"id\", \"dataDate\", \"recorded\", \"products\", \"inUse\", \"source\"}].") {}

  int Execute(const Invocation& call) const override {
    const RowFormat format = ChosenRowFormat(call);
    HistoryStore store = OpenHistoryToRead();
    const std::vector<RecordedRelease> releases = store.Releases();
    const std::optional<std::int64_t> inUse = ReleaseInUse(call, store);
    const auto isInUse = [&](const RecordedRelease& release) { return inUse == release.id; };
    if (format == RowFormat::JsonArray) {
      Json rows = Json::array();
      for (const auto& release : releases) {
        rows.push_back({{"id", release.id},
                        {"dataDate", release.facts.dataDate},
                        {"recorded", release.facts.recorded},
                        {"products", release.products},
                        {"inUse", isInUse(release)},
                        {"source", release.facts.source}});
      }
      WriteOutJson(std::move(rows));
      return kExitOk;
    }
    std::vector<std::vector<std::string>> rows = {{"id", "data date", "recorded", "products", "in use", "source"}};
    for (const auto& release : releases) {
      rows.push_back({std::to_string(release.id), release.facts.dataDate, release.facts.recorded,
                      std::to_string(release.products), isInUse(release) ? "yes" : "", release.facts.source});
    }
    if (format == RowFormat::Csv) {
      csv::CsvWriter csv;
      csv.AddRow({"id", "data_date", "recorded", "products", "in_use", "source"});
      for (std::size_t i = 1; i < rows.size(); ++i) csv.AddRow(rows[i]);
      WriteOut(csv.Bytes());
    } else {
      WriteOut(TitledTable("Releases in " + PathText(store.File()), rows));
    }
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<Command> MakeReleasesCommand() { return std::make_unique<ReleasesCommand>(); }

}  // namespace qv::cli
