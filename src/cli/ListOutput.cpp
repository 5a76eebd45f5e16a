// SPDX-License-Identifier: MIT
#include "ListOutput.h"

#include <utility>

#include "CliError.h"
#include "CommonOptions.h"
#include "Console.h"
#include "Json.h"
#include "PriceFields.h"
#include "core/pricing/PriceRow.h"
#include "core/text/Cp1256.h"

namespace qv::cli {
namespace {

// --details: the price columns after slot and name (--slots adds nothing more).
int PrintDetails(const DrugTable& table, const ResultList& list, bool json) {
  // The JSON form has one PriceObject per slot, in list order.
  if (json) {
    Json entries = Json::array();
    for (int slot : list.Slots()) entries.push_back(PriceObject(table, MakePriceRow(table, slot)));
    WriteOutJson(std::move(entries));
    return kExitOk;
  }
  for (int slot : list.Slots()) {
    const PriceRow row = MakePriceRow(table, slot);
    // A text line is the slot, the name, the five price columns and the company, all tab
    // separated; FieldText keeps each field on one line.
    std::string line = std::to_string(slot) + '\t' + FieldText(row.tradeName);
    for (const auto& field : PriceColumns(row)) line += '\t' + field;
    WriteOutLine(line + '\t' + FieldText(row.company));
  }
  return kExitOk;
}

}  // namespace

int PrintResultList(const Invocation& call, const DrugTable& table, const ResultList& list) {
  const bool withSlots = call.IsSet(kSlotsOption.name);
  const bool json = call.IsSet(kJsonOption.name);
  // This check comes before the --details branch, so the pair is also refused when --details is
  // given.
  if (withSlots && json) throw CliError{"--slots and --json exclude each other"};

  // --details takes precedence over the plain listing, and with it --slots changes nothing.
  if (call.IsSet(kDetailsOption.name)) return PrintDetails(table, list, json);
  if (json) {
    Json entries = Json::array();
    for (int i = 0; i < list.Size(); ++i) {
      // Stored names are in code page 1256; they are converted so that the JSON strings hold
      // UTF-8.
      entries.push_back(Json{{"name", Cp1256ToUtf8(list.Name(table, i))}, {"slot", list.Slot(i)}});
    }
    WriteOutJson(std::move(entries));
    return kExitOk;
  }
  for (int i = 0; i < list.Size(); ++i) {
    std::string line = Cp1256ToUtf8(list.Name(table, i));
    // The slot is put in front only in text form, since --slots with --json was refused above.
    if (withSlots) line = std::to_string(list.Slot(i)) + '\t' + line;
    WriteOutLine(std::move(line));
  }
  return kExitOk;
}

int PrintLines(const std::vector<std::string>& cp1256Lines) {
  // Each line is converted to UTF-8 on its own, in the order given.
  for (const auto& line : cp1256Lines) WriteOutLine(Cp1256ToUtf8(line));
  return kExitOk;
}

}  // namespace qv::cli
