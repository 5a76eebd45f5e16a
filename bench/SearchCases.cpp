// SPDX-License-Identifier: MIT
#include "SearchCases.h"

#include <array>
#include <utility>

#include "core/alternatives/Alternatives.h"
#include "core/card/Card.h"
#include "core/classes/Classes.h"
#include "core/pricing/Equivalents.h"
#include "core/search/BoxSearch.h"
#include "core/search/ResultList.h"

namespace qv::bench {
namespace {

// The slot whose trade and generic names the listing cases use as the card's drug.
constexpr int kReferenceSlot = kFirstCardSlot;  // the drug on the card at start
// The target of a case held to one frame, with no note.
const Target kKeystroke{Target::Kind::Within, kFrame, "", ""};

using BoxText = std::pair<Box, std::string>;

// A change of `changed` with the boxes holding `texts`.
std::function<int(const DrugTable&)> TypeInto(Box changed, std::vector<BoxText> texts,
                                                SearchMode mode = SearchMode::AnyLetter) {
  // The box texts are filled once when the case is built and copied into the lambda; each run
  // returns the size of the result list.
  BoxTexts boxes;
  for (const auto& [box, text] : texts) boxes[box] = text;
  return [=](const DrugTable& table) { return SearchBox(table, changed, boxes, mode).Size(); };
}

// Copied into a vector because the lambda outlives the initializer list it was given.
std::function<FloorRanges(const DrugTable&)> Columns(std::initializer_list<Field> fields) {
  const std::vector<Field> kept(fields);
  return [kept](const DrugTable& table) { return FoldedColumns(table, kept); };
}

// One box alone, contains: a frequent text, a rare one and a miss.
struct LeadTexts {
  std::string frequent, rare, miss;
};
// Adds three cases for one box, named by box, kind and text; the SQL tests the column with LIKE ?1
// and Containing(text) as the one parameter. GrowthCases picks cases by these exact names.
void AddLeadCases(std::vector<SearchCase>& cases, Box box, Field field, const char* column, const LeadTexts& texts) {
  const std::pair<const char*, std::string> kinds[] = {
      {"frequent", texts.frequent}, {"rare", texts.rare}, {"miss", texts.miss}};
  for (const auto& [kind, text] : kinds) {
    cases.push_back({std::string(BoxName(box)) + " " + kind + " '" + text + "'",
                     TypeInto(box, {{box, text}}),
                     Columns({field}),
                     ListingSql(std::string(column) + " LIKE ?1"),
                     {Containing(text)},
                     kKeystroke});
  }
}

// A refinement box with its lead box holding text; both tests are contains.
struct Pair {
  Box lead;
  Field leadField;
  const char* leadColumn;
  std::string leadText;
  Box own;
  Field ownField;
  const char* ownColumn;
  std::string ownText;
};
// The name reads as the refinement box and its text after the lead box and its text; the floor
// reads one column when both boxes search the same field, else both. ?1 binds the refinement text
// and ?2 the lead text, in the order of the parameters.
SearchCase PairCase(const Pair& p) {
  const std::string name = std::string(BoxName(p.own)) + " '" + p.ownText + "' after " + std::string(BoxName(p.lead)) +
                           " '" + p.leadText + "'";
  auto floor = p.leadField == p.ownField ? Columns({p.ownField}) : Columns({p.ownField, p.leadField});
  return {name,
          TypeInto(p.own, {{p.lead, p.leadText}, {p.own, p.ownText}}),
          floor,
          ListingSql(std::string(p.ownColumn) + " LIKE ?1 AND " + p.leadColumn + " LIKE ?2"),
          {Containing(p.ownText), Containing(p.leadText)},
          kKeystroke};
}

// The reference record found again from the card's trade-name line.
std::string Reference(const std::string& column) {
  // Finds the card's record again: the highest slot whose trimmed trade name equals ?1.
  return "(SELECT " + column + " FROM drugs WHERE trim(trade) = ?1 ORDER BY slot DESC LIMIT 1)";
}

void AddBoxCases(std::vector<SearchCase>& cases) {
  // Trade name: frequent "an", rare "timolm", miss "qzx".
  AddLeadCases(cases, Box::Text1, Field::TradeName, "trade", {"an", "timolm", "qzx"});
  // First-letter mode is held against a SQL LIKE that begins with the text.
  cases.push_back({"Text1 First Letter 'ce'",
                   TypeInto(Box::Text1, {{Box::Text1, "ce"}}, SearchMode::FirstLetter),
                   Columns({Field::TradeName}),
                   ListingSql("trade LIKE ?1"),
                   {BeginningWith("ce")},
                   kKeystroke});
  cases.push_back(PairCase({Box::Text1, Field::TradeName, "trade", "an", Box::Text4, Field::TradeName, "trade", "ol"}));
  // Two blanks in the box list every slot, so the target's note names the 12000-entry result.
  cases.push_back({"Text1 two blanks: every slot listed",
                   TypeInto(Box::Text1, {{Box::Text1, "  "}}),
                   Columns({Field::TradeName}),
                   ListingSql("trade LIKE ?1"),
                   {Containing("  ")},
                   {Target::Kind::Within, kFrame, "filling and sorting a result of 12000 entries", ""}});

  AddLeadCases(cases, Box::TTTgeneric, Field::GenericName, "generic", {"in", "timolol", "qzx"});
  cases.push_back(PairCase(
      {Box::TTTgeneric, Field::GenericName, "generic", "in", Box::Text5, Field::GenericName, "generic", "cillin"}));

  // An exact price: the floor scans the price values and SQL compares price_value with 27.95 as a
  // number.
  cases.push_back({"Text3 '27.95'",
                   TypeInto(Box::Text3, {{Box::Text3, "27.95"}}),
                   PriceValues,
                   ListingSql("price_value = ?1"),
                   {27.95},
                   kKeystroke});

  AddLeadCases(cases, Box::Text15, Field::PharmClass, "pharm_class", {"an", "azalides", "qzx"});
  cases.push_back(PairCase(
      {Box::Text15, Field::PharmClass, "pharm_class", "an", Box::Text9, Field::PharmClass, "pharm_class", "macrolides"}));

  // Each text is copied into the loop variable so the name and the lambda can hold it.
  for (const std::string text : {"ta", "renal", "qzxvw"}) {
    cases.push_back({"Text16 (GI) '" + text + "'",
                     TypeInto(Box::Text16, {{Box::Text16, text}}),
                     Columns({Field::InfoText}),
                     ListingSql("info LIKE ?1"),
                     {Containing(text)},
                     kKeystroke});
  }

  // The company box searches both company columns; the SQL passes the same ?1 to both halves of
  // the OR.
  for (const std::string text : {"ph", "menes", "qzx"}) {
    cases.push_back({"Text10 (company rule) '" + text + "'",
                     TypeInto(Box::Text10, {{Box::Text10, text}}),
                     Columns({Field::Company, Field::SecondCompany}),
                     ListingSql("company LIKE ?1 OR second_company LIKE ?1"),
                     {Containing(text)},
                     {Target::Kind::Within, kFrame, "SQLite: either company, without the prefix rule", ""}});
  }

  // The same three trade-name texts in two more lead boxes, and the generic texts in two more,
  // each followed by a refinement of another field.
  AddLeadCases(cases, Box::Text8, Field::TradeName, "trade", {"an", "timolm", "qzx"});
  cases.push_back(PairCase({Box::Text8, Field::TradeName, "trade", "an", Box::Text7, Field::DosageForm, "form", "tablet"}));
  AddLeadCases(cases, Box::Text2, Field::TradeName, "trade", {"an", "timolm", "qzx"});
  cases.push_back(PairCase({Box::Text2, Field::TradeName, "trade", "an", Box::Text6, Field::TradeName, "trade", "50"}));
  AddLeadCases(cases, Box::Text12, Field::GenericName, "generic", {"in", "timolol", "qzx"});
  cases.push_back(PairCase({Box::Text12, Field::GenericName, "generic", "in", Box::Text11, Field::TradeName, "trade", "500"}));
  AddLeadCases(cases, Box::Text13, Field::GenericName, "generic", {"in", "timolol", "qzx"});
  cases.push_back(PairCase({Box::Text13, Field::GenericName, "generic", "in", Box::Text14, Field::DosageForm, "form", "eye"}));

  // The box search gets the bounds as text, SQL as the numbers 10.0 and 20.0.
  cases.push_back({"Price range 10 to 20",
                   [](const DrugTable& table) { return SearchPriceRange(table, "10", "20").Size(); },
                   PriceValues,
                   ListingSql("price_value BETWEEN ?1 AND ?2"),
                   {10.0, 20.0},
                   kKeystroke});
}

void AddListingCases(std::vector<SearchCase>& cases, const DrugTable& table) {
  // The trade and generic names of the reference slot, trimmed, copied by value into the listing
  // lambdas.
  const std::string line3(table.Trimmed(kReferenceSlot, Field::TradeName));
  const std::string line4(table.Trimmed(kReferenceSlot, Field::GenericName));

  // Counts 1 when a slot is found and 0 when not; SQL returns the highest matching slot.
  cases.push_back({"FindDrugByTradeName '" + line3 + "'",
                   [line3](const DrugTable& t) { return FindDrugByTradeName(t, line3) != 0 ? 1 : 0; },
                   Columns({Field::TradeName}),
                   "SELECT max(slot) FROM drugs WHERE trim(trade) = ?1",
                   {line3},
                   kKeystroke});

  struct Alternative {
    const char* name;
    AlternativeKind kind;
    Field field;
    std::string where;
  };
  // Each SQL compares a column with the same column of the card's record found by Reference, so ?1
  // is the only parameter.
  const Alternative alternatives[] = {
      {"Therapeutic alternatives", AlternativeKind::SameClass, Field::PharmClass,
       "trim(pharm_class) = " + Reference("trim(pharm_class)")},
      {"The same concentration", AlternativeKind::SameConcentration, Field::GenericName,
       "trim(generic) = " + Reference("trim(generic)") + " AND conc = " + Reference("conc")},
      {"Products of the company", AlternativeKind::SameCompany, Field::Company, "company = " + Reference("company")}};
  for (const auto& a : alternatives) {
    cases.push_back({std::string("ListAlternatives: ") + a.name,
                     [=](const DrugTable& t) { return ListAlternatives(t, a.kind, line3, line4).Size(); },
                     Columns({a.field}),
                     ListingSql(a.where),
                     {line3},
                     kKeystroke});
  }
  // The price comparison's equivalents read the same column as "The same
  // concentration" and are held to its time.
  cases.push_back({"Compare: equivalents of the card's drug",
                   [](const DrugTable& t) { return static_cast<int>(ListEquivalents(t, kReferenceSlot).size()); },
                   Columns({Field::GenericName}),
                   "",
                   {},
                   {Target::Kind::Within, kWindowOpened, "what the price comparison lists", ""}});

  struct Similar {
    int index;
    std::string where;
    std::string note;
  };
  // Index 0 tests the generic name against ?2 directly; the others find it through the card's
  // record and add form keywords.
  const Similar similars[] = {
      {0, "trim(generic) = ?2", ""},
      {1,
       "trim(generic) = " + Reference("trim(generic)") +
           " AND (form LIKE '%tablet%' OR form LIKE '%capsule%' OR form LIKE '%caplet%')",
       "SQLite: the three Oral Solid keywords only"},
      {16, "trim(generic) = " + Reference("trim(generic)") + " AND (form LIKE '%eye%' OR form LIKE '%ophth%')", ""}};
  for (const auto& s : similars) {
    std::string caption;
    // The caption comes from the button with the same index; none leaves it empty.
    for (const auto& button : kSimilarButtons) {
      if (button.index == s.index) caption = button.caption;
    }
    cases.push_back({"ListSimilar: " + caption,
                     [=](const DrugTable& t) { return ListSimilar(t, s.index, line3, line4).Size(); },
                     Columns({Field::GenericName}),
                     ListingSql(s.where),
                     {line3, line4},
                     {Target::Kind::Within, kFrame, s.note, ""}});
  }

  // Splits a class path into its three levels; the case collects level 1, so every class under the
  // first level counts.
  const std::array<std::string, 3> levels = SplitClassLevels("Antibiotics.Quinolones.Fluoroquinolones");
  // The SQL leaves out slots with an empty trade name.
  cases.push_back({"Class level 1 click 'Antibiotics'",
                   [levels](const DrugTable& t) {
                     ClassResultTable results;
                     results.CollectLevel(t, levels, 1);
                     return results.ToResultList(t).Size();
                   },
                   Columns({Field::PharmClass}),
                   ListingSql("trim(pharm_class) LIKE ?1 AND trim(trade) <> ''"),
                   {Containing(levels[0])},
                   kKeystroke});
}

}  // namespace

// Box cases first, then listing cases; this order is the order the rows are registered in.
std::vector<SearchCase> SearchCases(const DrugTable& table) {
  std::vector<SearchCase> cases;
  AddBoxCases(cases);
  AddListingCases(cases, table);
  return cases;
}

// Builds the full list and moves out the six cases whose names match exactly, in the order
// SearchCases makes them; a name that matches nothing adds no row.
std::vector<SearchCase> GrowthCases(const DrugTable& table) {
  const std::string kept[] = {"Text1 frequent 'an'", "Text1 miss 'qzx'", "Text1 two blanks: every slot listed",
                              "Text16 (GI) 'renal'", "Text10 (company rule) 'ph'", "ListSimilar: Similars"};
  std::vector<SearchCase> cases;
  for (auto& c : SearchCases(table)) {
    for (const auto& name : kept) {
      if (c.name == name) cases.push_back(std::move(c));
    }
  }
  return cases;
}

}  // namespace qv::bench
