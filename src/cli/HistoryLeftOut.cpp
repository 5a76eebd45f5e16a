// SPDX-License-Identifier: MIT
// The release history left out of the build (QORVANTA_WITH_HISTORY off: the
// Windows build, which has no SQLite): its commands stay on the command line
// and say so, install-db installs without recording, and where cannot name
// the release in use.

#include "CliError.h"
#include "Commands.h"
#include "DiffOutput.h"
#include "HistoryAccess.h"

namespace qv::cli {
namespace {

const std::string kLeftOut = "the release history is not part of this build";

// Takes what the command takes in a build with the history, at most two
// arguments, so that every use of it gets the same answer.
class LeftOutCommand : public Command {
 public:
  LeftOutCommand(const std::string& name, std::vector<Option> options)
      : Command(name, "Not part of this build: " + kLeftOut + ".",
                {{"ARGUMENT", "as in a build with the release history", Argument::Kind::Optional},
                 {"ARGUMENT", "as in a build with the release history", Argument::Kind::Optional}},
                std::move(options), "qorvanta-cli " + name,
                "This build of qorvanta-cli has no SQLite, which the release history needs.") {}

  int Execute(const Invocation&) const override { throw CliError{kLeftOut}; }
};

}  // namespace

void RecordInstall(const Release&, const std::filesystem::path&, const DataFolderChoice&,
                   const std::filesystem::path&) {}

std::string ReleaseInUseText(const std::filesystem::path&) { return "not known: " + kLeftOut; }

std::optional<std::string> OlderReleaseRefusal(const Release&, const std::filesystem::path&, const DataFolderChoice&) {
  return std::nullopt;
}

std::unique_ptr<Command> MakeHistoryCommand() {
  return std::make_unique<LeftOutCommand>("history", std::vector<Option>{kHistoryDateOption});
}

std::unique_ptr<Command> MakeReleasesCommand() {
  return std::make_unique<LeftOutCommand>("releases", std::vector<Option>{kHistoryJsonOption, kHistoryCsvOption});
}

std::unique_ptr<Command> MakeChangesCommand() {
  return std::make_unique<LeftOutCommand>("changes", std::vector<Option>{kDiffCsvOption, kDiffJsonOption});
}

std::unique_ptr<Command> MakePriceHistoryCommand() {
  return std::make_unique<LeftOutCommand>(
      "price-history",
      std::vector<Option>{kPriceHistoryNameOption, kPriceHistoryReleaseOption, kHistoryJsonOption, kHistoryCsvOption});
}

}  // namespace qv::cli
