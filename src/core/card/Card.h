// SPDX-License-Identifier: MIT
#pragma once
// The drug card: nine lines of the label array LLL composed from one record.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "../data/DrugTable.h"

namespace qv {

// The card lines by their LLL index.
inline constexpr int kRegistrationLine = 0;  // "Reg.No= ..."
inline constexpr int kTradeNameLine = 3;
inline constexpr int kGenericNameLine = 4;  // the international name, or a note that it is missing
inline constexpr int kPriceLine = 8;        // price, pack count and unit
inline constexpr int kStrengthLine = 9;     // concentration, its unit and the dosage form
inline constexpr int kCompanyLine = 11;
inline constexpr int kSecondCompanyLine = 13;
inline constexpr int kClassLine = 15;
inline constexpr int kInfoLine = 16;  // opens the drug information

inline constexpr int kCardIndexLimit = 30;  // LLL indexes walked by the card's loops: 0..30
// The drug on the card when the program starts.
inline constexpr int kFirstCardSlot = 1664;

inline constexpr std::string_view kShowDrugInformation = "Show drug information";
inline constexpr std::string_view kNoGenericName = "We Will Update in next version";
std::string NoDataText();  // "We Will Complete in next versions,Visit our website " + maker address

// Replaces "0comb", then "0comp", then "0COMB" by "Multi Combination ", as the
// strength line of the card shows a combination product.
void ReplaceCombinations(std::string& text);

// The drug card: each line's caption by what it says, code page 1256.
struct Card {
  std::string tradeName;
  std::string genericName;    // the international name, or kNoGenericName
  std::string registration;   // "Reg.No= <number>     <detail number>     <detail text>"
  std::string price;          // "<price>   LE   for   <pack count> <pack unit>"
  std::string strength;       // concentration and its unit, then the dosage form
  std::string company;        // "<company> , <its note>"
  std::string secondCompany;  // "<second company> , <its note>"
  std::string pharmClass;     // the class, or the no-data text
  std::string information;    // kShowDrugInformation, or the no-data text
  bool operator==(const Card&) const = default;
};

// The card's lines, top to bottom: the control LLL(index) of each and the
// field it shows.
struct CardLineField {
  int index;
  std::string Card::*text;
};
inline constexpr std::array<CardLineField, 9> kCardLineFields = {{
    {kTradeNameLine, &Card::tradeName},
    {kGenericNameLine, &Card::genericName},
    {kRegistrationLine, &Card::registration},
    {kPriceLine, &Card::price},
    {kStrengthLine, &Card::strength},
    {kCompanyLine, &Card::company},
    {kSecondCompanyLine, &Card::secondCompany},
    {kClassLine, &Card::pharmClass},
    {kInfoLine, &Card::information},
}};

// The indexes of the card lines, top to bottom.
inline constexpr std::array<int, kCardLineFields.size()> kCardLines = [] {
  std::array<int, kCardLineFields.size()> indexes{};
  for (std::size_t i = 0; i < indexes.size(); ++i) indexes[i] = kCardLineFields[i].index;
  return indexes;
}();

// One line of the card as shown: the index of its control LLL(index) and its caption.
struct CardLine {
  int index;
  std::string_view text;
};

// The card's lines top to bottom, as kCardLineFields lists them.
std::array<CardLine, kCardLineFields.size()> CardLines(const Card& card);
// The whole card as text to copy: its lines top to bottom, each ended by a
// line feed, without the information line (a prompt that opens the sheet,
// not a fact of the drug) and without empty lines. Code page 1256.
std::string CardText(const Card& card);
// The caption of control LLL(index); empty for an index that is no card line.
std::string_view CardLineText(const Card& card, int index);

// The card for `slot`, composed over `previous` (a line whose
// step cannot run, because `slot` names no drug, keeps its previous caption).
Card ComposeCard(const DrugTable& table, int slot, const Card& previous = {});

// Whether card line LLL(index) takes the font size that fits its caption;
// the registration line LLL(0) keeps its size.
bool IsFittedLine(int index);
// The font size that fits a caption of `length` characters: 12, 10 or 8; none
// (keep the size) for 0 or more than 1000 characters.
std::optional<double> FittedFontSize(int length);

// The text the drug information opens with: LLL(4), CR LF, CR LF, then the
// trimmed information sheet of `slot` or the no-data text.
std::string DrugInformationText(const DrugTable& table, int slot, std::string_view cardGenericName);

}  // namespace qv
