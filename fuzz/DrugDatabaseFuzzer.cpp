// SPDX-License-Identifier: MIT
// The drug database file as anything at all: the bytes are loaded as QVB.Dll
// into a table of as many slots as they hold records (so that a run takes a
// fraction of a millisecond, not a full 12000-slot table), then every box
// searches once, the price range runs, and the card, the alternatives, the
// similar-product buttons, the price comparison and the drug code are made
// for a slot that the bytes choose. Nothing may crash, and the rules every list and
// card keep whatever the data must hold.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/alternatives/Alternatives.h"
#include "core/card/Card.h"
#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"
#include "core/drugcode/DrugCode.h"
#include "core/pricing/Equivalents.h"
#include "core/pricing/PriceText.h"
#include "core/search/BoxSearch.h"
#include "core/text/Cp1256.h"
#include "core/text/Text.h"

namespace {

using namespace qv;

// The fields the boxes search; box k takes its text from field k % 7.
constexpr std::array<Field, 7> kSearchedFields = {Field::TradeName, Field::GenericName, Field::PharmClass,
                                                  Field::InfoText,  Field::Company,     Field::SecondCompany,
                                                  Field::DosageForm};

// A byte of the input chosen by `k`, so that every choice below follows the input.
std::uint8_t InputByte(std::string_view input, std::size_t k) {
  return input.empty() ? 0 : static_cast<std::uint8_t>(input[k % input.size()]);
}

// The table's slots: the input's records, at least one.
int SlotsFor(std::string_view input) { return fuzz::RecordsIn(input.size(), kRecordSize, 1, kFileSlots); }

// A piece of a stored text, so that searches find something: even boxes get
// it as UTF-8 (as typed), odd boxes as raw code page bytes (mostly invalid UTF-8).
std::string BoxText(const DrugTable& table, std::string_view input, int k) {
  const int slot = 1 + k % table.SlotCount();
  const std::string_view field = table.Trimmed(slot, kSearchedFields[k % kSearchedFields.size()]);
  const std::size_t start = field.empty() ? 0 : InputByte(input, 2 * k) % field.size();
  const std::string_view piece = field.substr(start, 2 + InputByte(input, 2 * k + 1) % 12);
  return k % 2 == 0 ? Cp1256ToUtf8(piece) : std::string(piece);
}

// Every entry names a slot of the table, and the list is in list order.
void CheckList(const DrugTable& table, const ResultList& list) {
  const auto& rank = table.Index().rank;
  for (int i = 0; i < list.Size(); ++i) {
    FUZZ_CHECK(list.Slot(i) >= 1 && list.Slot(i) <= table.SlotCount());
    if (i > 0) FUZZ_CHECK(rank[list.Slot(i - 1)] < rank[list.Slot(i)]);
  }
}

void SearchEveryBox(const DrugTable& table, std::string_view input) {
  BoxTexts texts;
  for (int k = 0; k < kBoxCount; ++k) texts[static_cast<Box>(k)] = BoxText(table, input, k);
  // The price box gets a price that stands in the table, as the card shows it.
  texts[Box::Text3] = FormatSingle(table.Price(1 + InputByte(input, 3) % table.SlotCount()));
  const SearchMode mode = InputByte(input, 4) % 2 ? SearchMode::FirstLetter : SearchMode::AnyLetter;
  for (int k = 0; k < kBoxCount; ++k) CheckList(table, SearchBox(table, static_cast<Box>(k), texts, mode));
}

void SearchPrices(const DrugTable& table, std::string_view input) {
  const std::string from = FormatSingle(table.Price(1 + InputByte(input, 5) % table.SlotCount()));
  const std::string to = FormatSingle(table.Price(1 + InputByte(input, 6) % table.SlotCount()));
  const double low = NumberValue(from);
  const double high = NumberValue(to);
  const auto list = SearchPriceRange(table, from, to);
  CheckList(table, list);
  for (int slot : list.Slots()) FUZZ_CHECK(low <= table.PriceValue(slot) && table.PriceValue(slot) <= high);
}

// The equivalents of a slot: itself among them, every row with a price per
// unit before every row without one, and each row's texts writable.
void ComparePrices(const DrugTable& table, int slot) {
  const std::vector<PriceRow> rows = ListEquivalents(table, slot);
  FUZZ_CHECK(std::count_if(rows.begin(), rows.end(), [&](const PriceRow& row) { return row.slot == slot; }) == 1);
  bool perUnitEnded = false;
  for (const auto& row : rows) {
    FUZZ_CHECK(!(perUnitEnded && row.unitPrice));
    perUnitEnded = !row.unitPrice;
    FUZZ_CHECK(!row.unitPrice || (std::isfinite(*row.unitPrice) && *row.unitPrice > 0));
    FUZZ_CHECK(UnitPriceText(row) != "?" && PriceText(row) != "?");
    StrengthText(row);
  }
}

void ShowCardAndAlternatives(const DrugTable& table, std::string_view input) {
  // Any slot, and now and then one just outside the table.
  const int slot = static_cast<int>((InputByte(input, 0) | InputByte(input, 1) << 8) % (table.SlotCount() + 3)) - 1;
  const Card card = ComposeCard(table, slot);
  FUZZ_CHECK(!card.genericName.empty());
  FUZZ_CHECK(card.information == kShowDrugInformation || card.information == NoDataText());
  if (table.HasSlot(slot) && slot >= 1 && card.tradeName.size() >= 2) {
    const int found = FindDrugByTradeName(table, card.tradeName);
    FUZZ_CHECK(found >= slot && table.Trimmed(found, Field::TradeName) == card.tradeName);
  }
  DrugInformationText(table, slot, card.genericName);

  for (const auto kind : {AlternativeKind::SameClass, AlternativeKind::SameConcentration, AlternativeKind::SameCompany}) {
    CheckList(table, ListAlternatives(table, kind, card.tradeName, card.genericName));
  }
  for (const auto& button : kSimilarButtons) {
    CheckList(table, ListSimilar(table, button.index, card.tradeName, card.genericName));
  }

  if (table.HasSlot(slot)) ComparePrices(table, slot);

  const std::string code = DrugCode(slot);
  FUZZ_CHECK(slot <= 0 ? code.empty() || code.size() == 5 : code.size() == 5);
  DrugCode(card.tradeName);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::AsText(data, size);
  DrugTable table(0);  // the loader makes the table; no need for a second one
  const auto error =
      LoadDrugDatabase(fuzz::WriteScratchFile(kDrugFileName, input), table, TableUse::Search, SlotsFor(input));
  FUZZ_CHECK(!error);
  FUZZ_CHECK(table.SlotCount() == SlotsFor(input));
  FUZZ_CHECK(table.DbVersionOk() == (table.HasSlot(kVersionSlot) && size >= std::size_t{kVersionSlot} * kRecordSize &&
                                     table.Concentration(kVersionSlot) == kDatabaseVersion));
  SearchEveryBox(table, input);
  SearchPrices(table, input);
  ShowCardAndAlternatives(table, input);
  return 0;
}
