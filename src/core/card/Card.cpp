// SPDX-License-Identifier: MIT
#include "Card.h"

#include <algorithm>

#include "../Maker.h"
#include "../text/Text.h"

namespace qv {
namespace {

std::string Str(std::string_view view) { return std::string(view); }

// Replaces every occurrence, left to right, without looking into replaced text.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t pos = 0;
  for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
    out.append(text, pos, hit - pos);
    out += to;
  }
  out.append(text, pos);
  text = std::move(out);
}

constexpr std::string_view kMultiCombination = "Multi Combination ";

}  // namespace

void ReplaceCombinations(std::string& text) {
  ReplaceAll(text, "0comb", kMultiCombination);
  ReplaceAll(text, "0comp", kMultiCombination);
  ReplaceAll(text, "0COMB", kMultiCombination);
}

std::string NoDataText() { return "We Will Complete in next versions,Visit our website " + Str(maker::kHost); }

Card ComposeCard(const DrugTable& table, int slot, const Card& previous) {
  Card card = previous;
  auto& line = card.line;
  const bool known = table.HasSlot(slot);
  if (known) {
    auto trim = [&](Field field) { return Str(table.Trimmed(slot, field)); };
    line[kTradeNameLine] = trim(Field::TradeName);
    line[kGenericNameLine] = trim(Field::GenericName);
    line[kClassLine] = trim(Field::PharmClass);
    line[kRegistrationLine] = "Reg.No= " + trim(Field::RegNo) + "     " +
                              FormatInt16(table.Int16(slot, Field::RegDetailNumber)) + "     " +
                              trim(Field::RegDetailText);
    line[kPriceLine] = FormatSingle(table.Price(slot)) + "   LE   for   " +
                       FormatInt16(table.Int16(slot, Field::PackCount)) + " " + trim(Field::PackUnit);
    line[kStrengthLine] =
        FormatSingle(table.Concentration(slot)) + trim(Field::ConcUnit) + " " + trim(Field::DosageForm);
    line[kCompanyLine] = trim(Field::Company) + " , " + trim(Field::CompanyNote);
    line[kSecondCompanyLine] = trim(Field::SecondCompany) + " , " + trim(Field::SecondCompanyNote);
  }
  if (line[kClassLine].empty()) line[kClassLine] = NoDataText();
  const bool hasInfo = known && !table.Trimmed(slot, Field::InfoText).empty();
  line[kInfoLine] = hasInfo ? Str(kShowDrugInformation) : NoDataText();
  if (Trim(line[kGenericNameLine]).empty()) line[kGenericNameLine] = Str(kNoGenericName);
  ReplaceCombinations(line[kStrengthLine]);
  return card;
}

bool IsFittedLine(int index) {
  return index >= 1 && index <= kCardIndexLimit && std::ranges::find(kCardLines, index) != kCardLines.end();
}

std::optional<double> FittedFontSize(int length) {
  if (length <= 0 || length > 1000) return std::nullopt;
  if (length <= 50) return 12.0;
  if (length <= 60) return 10.0;
  return 8.0;
}

std::string DrugInformationText(const DrugTable& table, int slot, std::string_view cardGenericName) {
  std::string content = table.HasSlot(slot) ? Str(table.Trimmed(slot, Field::InfoText)) : std::string();
  if (content.empty()) content = NoDataText();
  return Str(cardGenericName) + "\r\n\r\n" + content;
}

}  // namespace qv
