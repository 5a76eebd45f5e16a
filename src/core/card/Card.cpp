// SPDX-License-Identifier: MIT
#include "Card.h"

#include <algorithm>

#include "../Maker.h"
#include "../text/Text.h"

namespace qv {
namespace {

// Copies the view into an owned string so that it can be joined with `+` to other strings.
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
  // Each pass runs over the result of the pass before. The replacement holds none of the three
  // patterns, so a later pass never changes what an earlier one put in.
  ReplaceAll(text, "0comb", kMultiCombination);
  ReplaceAll(text, "0comp", kMultiCombination);
  ReplaceAll(text, "0COMB", kMultiCombination);
}

std::string NoDataText() { return "We Will Complete in next versions,Visit our website " + Str(maker::kHost); }

std::array<CardLine, kCardLineFields.size()> CardLines(const Card& card) {
  std::array<CardLine, kCardLineFields.size()> lines{};
  // `card.*text` selects the member that the table names. Each CardLine is a view into `card`, so
  // the array is valid only while that card lives and its strings are not changed.
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = {kCardLineFields[i].index, card.*kCardLineFields[i].text};
  return lines;
}

std::string CardText(const Card& card) {
  std::string text;
  for (const CardLine& line : CardLines(card)) {
    // The information line is always left out, and so is any empty caption. A card with all nine
    // lines filled gives eight lines, each ended by '\n'.
    if (line.index == kInfoLine || line.text.empty()) continue;
    text.append(line.text).push_back('\n');
  }
  return text;
}

std::string_view CardLineText(const Card& card, int index) {
  // Searches by the `index` member. An index that is not one of the nine, such as 1, returns an
  // empty view.
  const auto field = std::ranges::find(kCardLineFields, index, &CardLineField::index);
  if (field == kCardLineFields.end()) return {};
  return card.*field->text;
}

Card ComposeCard(const DrugTable& table, int slot, const Card& previous) {
  // Starting from `previous` is what lets every caption keep its old value when `slot` is unknown.
  Card card = previous;
  const bool known = table.HasSlot(slot);
  if (known) {
    auto trim = [&](Field field) { return Str(table.Trimmed(slot, field)); };
    card.tradeName = trim(Field::TradeName);
    card.genericName = trim(Field::GenericName);
    card.pharmClass = trim(Field::PharmClass);
    // The registration line is built as "Reg.No= ", the number, five blanks, the formatted detail
    // number, five blanks, then the detail text.
    card.registration = "Reg.No= " + trim(Field::RegNo) + "     " +
                        FormatInt16(table.Int16(slot, Field::RegDetailNumber)) + "     " + trim(Field::RegDetailText);
    card.price = FormatSingle(table.Price(slot)) + "   LE   for   " + FormatInt16(table.Int16(slot, Field::PackCount)) +
                 " " + trim(Field::PackUnit);
    card.strength = FormatSingle(table.Concentration(slot)) + trim(Field::ConcUnit) + " " + trim(Field::DosageForm);
    card.company = trim(Field::Company) + " , " + trim(Field::CompanyNote);
    card.secondCompany = trim(Field::SecondCompany) + " , " + trim(Field::SecondCompanyNote);
  }
  // This runs for unknown slots too, so a blank class from either the table or `previous` shows
  // the no-data text.
  if (card.pharmClass.empty()) card.pharmClass = NoDataText();
  // The `known &&` short-circuits, so Trimmed is only asked about slots that HasSlot accepts.
  const bool hasInfo = known && !table.Trimmed(slot, Field::InfoText).empty();
  card.information = hasInfo ? Str(kShowDrugInformation) : NoDataText();
  // The name is trimmed before the test, so a name of only blanks also gets the note.
  if (Trim(card.genericName).empty()) card.genericName = Str(kNoGenericName);
  // This also runs on a strength kept from `previous`, but replacing a second time changes
  // nothing.
  ReplaceCombinations(card.strength);
  return card;
}

bool IsFittedLine(int index) {
  // Index 0, the registration line, fails the lower bound and so keeps its size. The other eight
  // card indexes lie within 1..30.
  return index >= 1 && index <= kCardIndexLimit && std::ranges::find(kCardLines, index) != kCardLines.end();
}

std::optional<double> FittedFontSize(int length) {
  // Examples: a length of 0 or 1001 gives no size, 50 gives 12, 55 gives 10, and 61 up to 1000
  // gives 8.
  if (length <= 0 || length > 1000) return std::nullopt;
  if (length <= 50) return 12.0;
  if (length <= 60) return 10.0;
  return 8.0;
}

std::string DrugInformationText(const DrugTable& table, int slot, std::string_view cardGenericName) {
  // An unknown slot, or a sheet that is blank after trimming, falls back to the no-data text.
  std::string content = table.HasSlot(slot) ? Str(table.Trimmed(slot, Field::InfoText)) : std::string();
  if (content.empty()) content = NoDataText();
  // The two CR LF pairs leave one empty line between the name and the sheet.
  return Str(cardGenericName) + "\r\n\r\n" + content;
}

}  // namespace qv
