// SPDX-License-Identifier: MIT
#include "BoxSearch.h"

#include <vector>

#include "../text/Text.h"
#include "Scan.h"

namespace qv {
namespace {

constexpr std::array<std::string_view, kBoxCount> kBoxNames = {
    "Text1", "Text4", "TTTgeneric", "Text5", "Text3", "Text15", "Text9", "Text16", "Text10",
    "Text8", "Text7", "Text2", "Text6", "Text12", "Text11", "Text13", "Text14"};

// A text as typed, ready for a test: its characters counted and its bytes in
// the code page. A character outside the code page makes a test that nothing passes.
struct Typed {
  TypedText text;
  explicit Typed(const std::string& utf8) : text(TypedText::FromUtf8(utf8)) {}
  bool AtLeastTwo() const { return text.length >= 2; }
};

// One field test per typed text; nothing when a text cannot match anything.
class Tests {
 public:
  Tests& Contains(Field field, const Typed& typed) { return Add(field, typed, false); }
  Tests& Test(Field field, const Typed& typed, bool beginsWith) { return Add(field, typed, beginsWith); }
  ResultList Run(const DrugTable& table) const {
    if (impossible_) return {};
    return ResultList::FromScan(table, ScanSlots(table, tests_));
  }

 private:
  Tests& Add(Field field, const Typed& typed, bool beginsWith) {
    if (!typed.text.representable) impossible_ = true;
    tests_.push_back(MakeTest(field, typed.text.bytes, beginsWith));
    return *this;
  }
  std::vector<FieldTest> tests_;
  bool impossible_ = false;
};

// Whether an entry of the list so far begins with the trade name of `slot`,
// letter case ignored. In list order the names that begin with it stand
// together, from the first name equal to it; the slot's own rank is among them.
bool ListedNameBeginsWith(const DrugTable& table, const std::vector<char>& listed, int slot) {
  const auto& index = table.Index();
  const auto prefix = Trim(index.Folded(Field::TradeName, slot));
  auto name = [&](int rank) { return Trim(index.Folded(Field::TradeName, index.slotAtRank[rank])); };
  int rank = index.rank[slot];
  while (rank > 0 && name(rank - 1) == prefix) --rank;
  for (; rank < static_cast<int>(index.slotAtRank.size()) && name(rank).starts_with(prefix); ++rank) {
    if (listed[index.slotAtRank[rank]]) return true;
  }
  return false;
}

// Company first, then the second company, whose matches are added only when no
// entry of the list so far begins with their trade name (letter case ignored).
// Both columns are searched whole; the rule then walks their hits in slot order.
ResultList SearchCompany(const DrugTable& table, const Typed& typed) {
  if (!typed.text.representable) return {};
  const FieldTest first = MakeTest(Field::Company, typed.text.bytes);
  const FieldTest second = MakeTest(Field::SecondCompany, typed.text.bytes);
  const std::vector<int> firstHits = ScanSlots(table, {&first, 1});
  const std::vector<int> secondHits = ScanSlots(table, {&second, 1});
  std::vector<char> listed(static_cast<std::size_t>(table.SlotCount()) + 1, 0);
  std::vector<int> added;
  added.reserve(firstHits.size() + secondHits.size());
  auto a = firstHits.begin();
  for (const int slot : secondHits) {
    for (; a != firstHits.end() && *a < slot; ++a) {
      added.push_back(*a);
      listed[*a] = 1;
    }
    if (a != firstHits.end() && *a == slot) continue;  // listed through its first company below
    if (ListedNameBeginsWith(table, listed, slot)) continue;
    added.push_back(slot);
    listed[slot] = 1;
  }
  added.insert(added.end(), a, firstHits.end());
  return ResultList::FromScan(table, std::move(added));
}

ResultList SearchPrice(const DrugTable& table, const std::string& text) {
  if (text.empty()) return {};
  const double wanted = NumberValue(text);
  if (wanted == 0) return {};
  const auto& values = table.PriceValues();
  std::vector<int> slots;
  for (int slot = 1; slot <= table.SlotCount(); ++slot) {
    if (values[slot] == wanted) slots.push_back(slot);
  }
  return ResultList::FromScan(table, std::move(slots));
}

}  // namespace

std::string_view BoxName(Box box) { return kBoxNames[static_cast<int>(box)]; }

std::optional<Box> LeadOf(Box box) {
  for (const auto& group : kBoxGroups) {
    if (group.refinement == box) return group.lead;
  }
  return std::nullopt;
}

bool IsLeadBox(Box box) { return !LeadOf(box).has_value(); }

ResultList SearchBox(const DrugTable& table, Box changed, const BoxTexts& texts, SearchMode mode) {
  const Typed own(texts[changed]);
  const bool firstLetter = mode == SearchMode::FirstLetter;
  // The text of the changed box's lead, as kBoxGroups pairs them: called for refinement boxes only.
  auto lead = [&] { return Typed(texts[*LeadOf(changed)]); };
  switch (changed) {
    case Box::Text1:
      if (!own.AtLeastTwo()) return {};
      return Tests().Test(Field::TradeName, own, firstLetter).Run(table);
    case Box::Text4:
      if (!own.AtLeastTwo()) return {};
      return Tests().Contains(Field::TradeName, own).Test(Field::TradeName, lead(), firstLetter).Run(table);
    case Box::TTTgeneric:
    case Box::Text12:
    case Box::Text13:
      if (!own.AtLeastTwo()) return {};
      return Tests().Contains(Field::GenericName, own).Run(table);
    case Box::Text5:
      if (!own.AtLeastTwo()) return {};
      return Tests().Contains(Field::GenericName, own).Contains(Field::GenericName, lead()).Run(table);
    case Box::Text3:
      return SearchPrice(table, texts[changed]);
    case Box::Text15:
      if (!own.AtLeastTwo()) return {};
      return Tests().Contains(Field::PharmClass, own).Run(table);
    case Box::Text9: {
      // Runs on the length of the class box, not of its own text.
      const Typed classText = lead();
      if (!classText.AtLeastTwo()) return {};
      return Tests().Contains(Field::PharmClass, classText).Contains(Field::PharmClass, own).Run(table);
    }
    case Box::Text16:
      if (!own.AtLeastTwo()) return {};
      return Tests().Contains(Field::InfoText, own).Run(table);
    case Box::Text10:
      if (!own.AtLeastTwo()) return {};
      return SearchCompany(table, own);
    case Box::Text8:
    case Box::Text2:
      if (!own.AtLeastTwo()) return {};
      return Tests().Contains(Field::TradeName, own).Run(table);
    case Box::Text7:
      if (!own.AtLeastTwo()) return {};
      return Tests().Contains(Field::DosageForm, own).Contains(Field::TradeName, lead()).Run(table);
    case Box::Text6:
      if (!own.AtLeastTwo()) return {};
      return Tests().Contains(Field::TradeName, own).Contains(Field::TradeName, lead()).Run(table);
    case Box::Text11:
      if (!own.AtLeastTwo()) return {};
      return Tests().Contains(Field::TradeName, own).Contains(Field::GenericName, lead()).Run(table);
    case Box::Text14:
      if (!own.AtLeastTwo()) return {};
      return Tests().Contains(Field::DosageForm, own).Contains(Field::GenericName, lead()).Run(table);
  }
  return {};
}

ResultList SearchPriceRange(const DrugTable& table, std::string_view fromText, std::string_view toText) {
  const double from = NumberValue(fromText);
  const double to = NumberValue(toText);
  if (from + to == 0) return {};
  const auto& values = table.PriceValues();
  std::vector<int> slots;
  for (int slot = 1; slot <= table.SlotCount(); ++slot) {
    if (from <= values[slot] && values[slot] <= to) slots.push_back(slot);
  }
  return ResultList::FromScan(table, std::move(slots));
}

}  // namespace qv
