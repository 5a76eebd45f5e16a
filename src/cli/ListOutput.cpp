#include "ListOutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "CliError.h"
#include "CommonOptions.h"
#include "Console.h"
#include "core/text/Cp1256.h"

namespace qv::cli {

int PrintResultList(const Invocation& call, const DrugTable& table, const ResultList& list) {
  const bool withSlots = call.IsSet(kSlotsOption.name);
  const bool json = call.IsSet(kJsonOption.name);
  if (withSlots && json) throw CliError{QStringLiteral("--slots and --json exclude each other")};

  if (json) {
    QJsonArray entries;
    for (int i = 0; i < list.Size(); ++i) {
      const std::string name = Cp1256ToUtf8(list.Name(table, i));
      entries.append(QJsonObject{{QStringLiteral("slot"), list.Slot(i)},
                                 {QStringLiteral("name"), QString::fromStdString(name)}});
    }
    WriteOutLine(QJsonDocument(entries).toJson(QJsonDocument::Compact).toStdString());
    return kExitOk;
  }
  for (int i = 0; i < list.Size(); ++i) {
    std::string line = Cp1256ToUtf8(list.Name(table, i));
    if (withSlots) line = std::to_string(list.Slot(i)) + '\t' + line;
    WriteOutLine(line);
  }
  return kExitOk;
}

int PrintLines(const std::vector<std::string>& cp1256Lines) {
  for (const auto& line : cp1256Lines) WriteOutLine(Cp1256ToUtf8(line));
  return kExitOk;
}

}  // namespace qv::cli
