// SPDX-License-Identifier: MIT
// price-range: the OK of the price range panel.

#include "CommonOptions.h"
#include "Commands.h"
#include "DataFolder.h"
#include "ListOutput.h"
#include "core/search/BoxSearch.h"

namespace qv::cli {
namespace {

// The price-range command: it lists the drugs whose price lies between the two bounds.
class PriceRangeCommand : public Command {
 public:
  PriceRangeCommand()
      : Command("price-range", "Lists the drugs priced from FROM to TO, as the OK of the price panel does.",
                {{"FROM", "lower bound, as typed into the panel"}, {"TO", "upper bound, as typed into the panel"}},
                kListOptions, "qorvanta-cli price-range 10 25.50",
                "Both bounds are included; nothing is listed when FROM + TO is 0. Put \"--\" before\n"
                "a bound that begins with \"-\".") {}

  int Execute(const Invocation& call) const override {
    // The table is loaded for searching rather than for records.
    const DrugTable& table = LoadDrugTable(call, TableUse::Search);
    // Both bounds are passed unparsed to SearchPriceRange, exactly as the user typed them.
    const std::string from = call.Arguments().at(0);
    const std::string to = call.Arguments().at(1);
    // The list options (--slots, --json, --details) are all handled by PrintResultList.
    return PrintResultList(call, table, SearchPriceRange(table, from, to));
  }
};

}  // namespace

// The factory returns a new PriceRangeCommand each time it is called.
std::unique_ptr<Command> MakePriceRangeCommand() { return std::make_unique<PriceRangeCommand>(); }

}  // namespace qv::cli
