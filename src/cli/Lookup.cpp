// lookup: the slot a trade name picked in the result list leads to.

#include "Commands.h"
#include "Console.h"
#include "DataFolder.h"
#include "core/search/ResultList.h"
#include "core/text/Text.h"

namespace qv::cli {
namespace {

class LookupCommand : public Command {
 public:
  LookupCommand()
      : Command(QStringLiteral("lookup"),
                QStringLiteral("Prints the slot that selecting TEXT in the result list shows: the highest slot whose "
                               "trimmed trade name equals TEXT exactly; 0 for none."),
                {{QStringLiteral("TEXT"), QStringLiteral("a trade name, used exactly as given")}}, {},
                QStringLiteral("qorvanta-cli lookup \"Qorvamox 1 g\"")) {}

  int Execute(const Invocation& call) const override {
    const DrugTable table = LoadDrugTable(call);
    const TypedText typed = TypedText::FromUtf8(call.Arguments().at(0).toStdString());
    // A text the code page cannot hold names no drug.
    const int slot = typed.representable ? FindDrugByTradeName(table, typed.bytes) : 0;
    WriteOutLine(std::to_string(slot));
    return 0;
  }
};

}  // namespace

std::unique_ptr<Command> MakeLookupCommand() { return std::make_unique<LookupCommand>(); }

}  // namespace qv::cli
