// SPDX-License-Identifier: MIT
// Each rule command prints what the core's rules give for the same data:
// on a small fixture (with a few outputs spelled out) and on the sample
// database.

#include <gtest/gtest.h>

#include <optional>

#include "core/alternatives/Alternatives.h"
#include "core/card/Card.h"
#include "core/classes/Classes.h"
#include "core/drugcode/DrugCode.h"
#include "core/search/BoxSearch.h"
#include "core/text/Cp1256.h"
#include "support/Fixture.h"
#include "support/TempDir.h"
#include "support/cli/CliRunner.h"

namespace qv::test {
namespace {

// Converts each CP1256 line to UTF-8 and ends it with \n, which is the form the CLI prints.
std::string Printed(const std::vector<std::string>& cp1256Lines) {
  std::string text;
  for (const auto& line : cp1256Lines) text += Cp1256ToUtf8(line) + "\n";
  return text;
}

// Collects the names of the result list in list order and prints them as the CLI would.
std::string Printed(const DrugTable& table, const ResultList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.Size(); ++i) names.emplace_back(list.Name(table, i));
  return Printed(names);
}

// Only for texts that Utf8ToCp1256 accepts, because the optional is dereferenced without a check.
std::string Cp(const std::string& utf8) { return *Utf8ToCp1256(utf8); }

// A data folder and its tables as the core loads them.
struct Data {
  // The folder passed to each command as --db-dir.
  std::filesystem::path folder;
  // The tables as loaded from `folder`, which are the same data the CLI reads.
  DrugTable drugs;
  ClassTable classes;

  // Takes the arguments by value and appends --db-dir after the command's own words.
  CliResult Run(std::vector<std::string> arguments) const {
    arguments.insert(arguments.end(), {"--db-dir", folder.string()});
    return RunCliInProcess(arguments);
  }
  // Runs the command and expects exit 0, an empty stderr and `expected`.
  void Expect(const std::vector<std::string>& arguments, const std::string& expected) const {
    const CliResult result = Run(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    std::string shown;
    // Each argument is wrapped in brackets, so a failure shows where the words begin and end.
    for (const auto& argument : arguments) shown += "[" + argument + "] ";
    EXPECT_EQ(result.out, expected) << shown;
  }
};

// Built once per process. The static TempDir outlives every test, so the saved folder stays on
// disk. The six drugs include a company with a leading blank, a negative registration detail and a
// concentration of 0.
const Data& Fixture() {
  static const TempDir folder;
  static const Data data = [] {
    ClassTable classes;
    // Every class entry is written to the kClassListText column of its slot.
    auto putClass = [&](int slot, const std::string& text) { classes.SetListText(slot, kClassListText, text); };
    putClass(1, "Antibiotics.Penicillins.Aminopenicillins");
    putClass(3, "Analgesics");
    putClass(4, Cp("\xd9\x85\xd8\xb3\xd9\x83\xd9\x86\xd8\xa7\xd8\xaa.\xd8\xb9\xd8\xa7\xd9\x85\xd8\xa9"));  // "مسكنات.عامة"
    const std::string penicillins = "Antibiotics.Penicillins.Aminopenicillins";
    SaveDataFolder(folder.Path(),
                   MakeTable({
                       {.slot = 1, .trade = "Amoxil 500", .generic = "Amoxicillin", .company = "Nile Pharma",
                        .price = 12.5f, .info = "Penicillin antibiotic", .form = "Capsules", .concentration = 500,
                        .concUnit = "mg", .pharmClass = penicillins},
                       {.slot = 2, .trade = "Amoxil 250", .generic = "Amoxicillin", .company = "Nile Pharma",
                        .secondCompany = "Delta Labs", .price = 9.75f, .form = "Granules for oral suspension",
                        .concentration = 250, .concUnit = "mg/5ml", .pharmClass = penicillins},
                       {.slot = 3, .trade = "Oxydrop", .generic = "Amoxicillin", .company = "Delta Labs", .price = 20,
                        .form = "Eye/ear drops", .concentration = 500, .concUnit = "mcg", .pharmClass = penicillins},
                       {.slot = 4, .trade = "Brufen", .generic = "Ibuprofen", .company = " Nile Pharma",
                        .secondCompany = "Nile Pharma", .price = 12.5f, .form = "Film coated tablets",
                        .concentration = 400, .concUnit = "mg", .pharmClass = "Analgesics.NSAIDs.Propionic"},
                       {.slot = 5, .trade = "Combix", .generic = "Paracetamol+Caffeine", .company = "Delta Labs",
                        .price = 7, .regDetailNumber = -3, .packCount = 20, .form = "Vaginal tablets",
                        .concentration = 0, .concUnit = "comb", .pharmClass = "Analgesics.Non-opioid"},
                       {.slot = 6, .trade = "Amoxil 500", .generic = "Amoxicillin", .company = "Nile Pharma",
                        .price = 13, .form = "Injectable suspension", .concentration = 500, .concUnit = "mg",
                        .pharmClass = penicillins},
                   }),
                   classes);
    // The tables are loaded from disk, not taken from memory, so expected values go through the
    // same save and load the CLI uses.
    return Data{folder.Path(), LoadDrugs(folder.Path()), LoadClasses(folder.Path())};
  }();
  return data;
}

const Data& Sample() {
  // The sample database is loaded once and shared by every test that calls Sample().
  static const Data data{SampleDataFolder(), LoadDrugs(SampleDataFolder()), LoadClasses(SampleDataFolder())};
  return data;
}

// The box groups as the user names them, with their lead and refinement boxes.
struct Group {
  // The group word the CLI takes after "search".
  const char* name;
  Box lead;
  // Absent for price, info and company, which have no second box.
  std::optional<Box> refinement;
  // The search texts for the fixture and for the sample database, lead first, then refinement.
  std::string fixtureText, fixtureRefine;
  std::string sampleText, sampleRefine;
};

const std::vector<Group>& Groups() {
  static const std::vector<Group> groups = {
      {"trade", Box::Text1, Box::Text4, "amox", "250", "amox", "250"},
      {"generic", Box::TTTgeneric, Box::Text5, "in", "cillin", "cillin", "clav"},
      {"class", Box::Text15, Box::Text9, "anal", "nsaid", "penicillins", "amino"},
      {"price", Box::Text3, std::nullopt, "12.5", "", "84.50", ""},
      {"info", Box::Text16, std::nullopt, "penic", "", "diarrhoea", ""},
      {"company", Box::Text10, std::nullopt, "nile", "", "nile", ""},
      {"trade-form", Box::Text8, Box::Text7, "am", "susp", "amox", "susp"},
      {"trade-conc", Box::Text2, Box::Text6, "amox", "500", "para", "500"},
      {"generic-conc", Box::Text12, Box::Text11, "amoxicillin", "250", "amoxicillin", "250"},
      {"generic-form", Box::Text13, Box::Text14, "in", "drops", "ibuprofen", "susp"},
  };
  return groups;
}

// For each group, runs the lead box through the core and expects the CLI to print the same names.
// Then it sets the refinement text as well and searches the refinement box. `texts` keeps the lead
// text, so the refined search sees both.
void ExpectSearches(const Data& data, bool fixture) {
  for (const Group& group : Groups()) {
    const std::string& text = fixture ? group.fixtureText : group.sampleText;
    const std::string& refine = fixture ? group.fixtureRefine : group.sampleRefine;
    BoxTexts texts;
    texts[group.lead] = text;
    const ResultList lead = SearchBox(data.drugs, group.lead, texts, SearchMode::AnyLetter);
    // A text that finds nothing would let two empty outputs agree and prove nothing.
    EXPECT_FALSE(lead.Empty()) << group.name << ": pick a text that finds something";
    data.Expect({"search", group.name, text}, Printed(data.drugs, lead));
    if (!group.refinement) continue;
    texts[*group.refinement] = refine;
    const ResultList refined = SearchBox(data.drugs, *group.refinement, texts, SearchMode::AnyLetter);
    EXPECT_FALSE(refined.Empty()) << group.name;
    // A different size shows that the refinement text was actually applied.
    EXPECT_NE(refined.Size(), lead.Size()) << group.name << ": the refinement must narrow the list";
    data.Expect({"search", group.name, text, refine}, Printed(data.drugs, refined));
  }
}

TEST(RuleCommandsTest, SearchRunsTheBoxItNames) {
  ExpectSearches(Fixture(), true);
  // Only the two "Amoxil 500" slots, 1 and 6, have "amox" in the trade name and 500 as
  // concentration. Oxydrop has 500 too, but not "amox".
  Fixture().Expect({"search", "trade-conc", "amox", "500"}, "Amoxil 500\nAmoxil 500\n");
  // "in" matches Amoxicillin and Paracetamol+Caffeine. Of those, only Oxydrop's form contains
  // "drops".
  Fixture().Expect({"search", "generic-form", "in", "drops"}, "Oxydrop\n");
  // Brufen's second company is Nile Pharma, and no entry begins with its name yet.
  Fixture().Expect({"search", "company", "nile"}, "Amoxil 250\nAmoxil 500\nAmoxil 500\nBrufen\n");
}

TEST(RuleCommandsTest, SearchOnTheSampleDatabase) { ExpectSearches(Sample(), false); }

// The expected list comes from the box the CLI last fills: Text1 for one text, Text4 when a second
// text follows.
TEST(RuleCommandsTest, FirstLetterModeAppliesToTheTradeBoxes) {
  for (const Data* data : {&Fixture(), &Sample()}) {
    for (const std::vector<std::string>& texts : std::vector<std::vector<std::string>>{{"ox"}, {"ox", "dr"}, {"am", "500"}}) {
      BoxTexts boxes;
      boxes[Box::Text1] = texts[0];
      Box changed = Box::Text1;
      if (texts.size() > 1) {
        boxes[Box::Text4] = texts[1];
        changed = Box::Text4;
      }
      std::vector<std::string> arguments = {"search", "--first-letter", "trade"};
      arguments.insert(arguments.end(), texts.begin(), texts.end());
      data->Expect(arguments, Printed(data->drugs, SearchBox(data->drugs, changed, boxes, SearchMode::FirstLetter)));
    }
  }
  // --first-letter also works after the texts. In that mode "ox" finds only Oxydrop, while the
  // any-letter search below also finds the Amoxils.
  Fixture().Expect({"search", "trade", "ox", "--first-letter"}, "Oxydrop\n");
  Fixture().Expect({"search", "trade", "ox"}, "Amoxil 250\nAmoxil 500\nAmoxil 500\nOxydrop\n");
}

TEST(RuleCommandsTest, PriceRangeAndLookup) {
  struct Range {
    std::string from, to;
  };
  for (const Data* data : {&Fixture(), &Sample()}) {
    // The ranges cover both ends given, only an upper end, only a lower end, one value written two
    // ways, and a range whose ends are reversed.
    for (const Range& range : std::vector<Range>{{"10", "25.5"}, {"", "10"}, {"10", ""}, {"84.5", "84.50"}, {"9", "8"}}) {
      data->Expect({"price-range", range.from, range.to},
                   Printed(data->drugs, SearchPriceRange(data->drugs, range.from, range.to)));
    }
  }
  // Both ends are included: Brufen and slot 1 cost 12.5, and slot 6 costs 13.
  Fixture().Expect({"price-range", "12.5", "13"}, "Amoxil 500\nAmoxil 500\nBrufen\n");
  // Two slots are named "Amoxil 500", and lookup prints 6.
  Fixture().Expect({"lookup", "Amoxil 500"}, "6\n");
  Sample().Expect({"lookup", "Qorvamox 1 g"}, "1664\n");
  for (int slot : {1, 2, 100, 1500}) {
    // The names are taken from the sample database itself and turned into UTF-8, as a user would
    // type them.
    const std::string name = Cp1256ToUtf8(Sample().drugs.Trimmed(slot, Field::TradeName));
    Sample().Expect({"lookup", name}, std::to_string(FindDrugByTradeName(Sample().drugs, Cp(name))) + "\n");
  }
}

// Composes the card in the core and expects the CLI to print its lines top to bottom.
void ExpectCard(const Data& data, int slot) {
  const Card card = ComposeCard(data.drugs, slot);
  std::vector<std::string> lines;
  lines.reserve(kCardLines.size());
  for (const CardLine& line : CardLines(card)) lines.emplace_back(line.text);
  data.Expect({"card", std::to_string(slot)}, Printed(lines));
}

TEST(RuleCommandsTest, CardPrintsTheNineLinesTopToBottom) {
  // Slots 0, 7 and 12000 hold no fixture drug, so cards of empty slots are covered as well.
  for (int slot : {0, 1, 4, 5, 7, 12000}) ExpectCard(Fixture(), slot);
  for (int slot : {1, 1664, 2000, 11999}) ExpectCard(Sample(), slot);
  const std::vector<std::string> card = Lines(Fixture().Run({"card", "5"}).out);
  ASSERT_EQ(card.size(), 9u);
  EXPECT_EQ(card[0], "Combix");
  EXPECT_EQ(card[1], "Paracetamol+Caffeine");
  // Slot 5 stores a registration detail of -3, and it is printed as it is.
  EXPECT_EQ(card[2], "Reg.No=      -3     ");
  EXPECT_EQ(card[3], "7   LE   for   20 ");
  // The concentration of 0 with unit "comb" prints as "Multi Combination" before the form.
  EXPECT_EQ(card[4], "Multi Combination  Vaginal tablets");
  EXPECT_EQ(card[5], "Delta Labs , ");
  // With no second company and no note, only the separator is left.
  EXPECT_EQ(card[6], " , ");
  EXPECT_EQ(card[7], "Analgesics.Non-opioid");
  EXPECT_EQ(Lines(Sample().Run({"card", "1664"}).out).at(0), "Qorvamox 1 g");
  EXPECT_EQ(Lines(Sample().Run({"card", "1664"}).out).at(8), "Show drug information");
}

// Maps a CLI word either to an AlternativeKind or, when `alternative` is empty, to a ListSimilar
// index in `similarIndex`.
struct Kind {
  const char* name;
  std::optional<AlternativeKind> alternative;
  int similarIndex;
};

void ExpectAlternatives(const Data& data, int slot) {
  static const std::vector<Kind> kinds = {
      {"class", AlternativeKind::SameClass, 0}, {"concentration", AlternativeKind::SameConcentration, 0},
      {"company", AlternativeKind::SameCompany, 0}, {"similars", std::nullopt, 0}, {"oral-solid", std::nullopt, 1},
      {"oral-liquid", std::nullopt, 2}, {"injection", std::nullopt, 3}, {"topical", std::nullopt, 4},
      {"granules", std::nullopt, 5}, {"vaginal", std::nullopt, 7}, {"rectal", std::nullopt, 8},
      {"ear", std::nullopt, 15}, {"eye", std::nullopt, 16}};
  // Alternatives are looked up by the card's trade and generic names, not by its slot.
  const Card card = ComposeCard(data.drugs, slot);
  for (const Kind& kind : kinds) {
    // Any kind with an AlternativeKind goes to ListAlternatives, and the rest go to ListSimilar
    // with their index.
    const ResultList list = kind.alternative
                                ? ListAlternatives(data.drugs, *kind.alternative, card.tradeName, card.genericName)
                                : ListSimilar(data.drugs, kind.similarIndex, card.tradeName, card.genericName);
    data.Expect({"alternatives", kind.name, std::to_string(slot)}, Printed(data.drugs, list));
  }
}

TEST(RuleCommandsTest, AlternativesClickTheButtonForTheDrugOnTheCard) {
  for (int slot : {2, 5}) ExpectAlternatives(Fixture(), slot);
  ExpectAlternatives(Sample(), 1664);

  // All four Amoxicillin drugs share the generic name of slot 2.
  Fixture().Expect({"alternatives", "similars", "2"}, "Amoxil 250\nAmoxil 500\nAmoxil 500\nOxydrop\n");
  // Oxydrop's form "Eye/ear drops" counts as eye and as ear.
  Fixture().Expect({"alternatives", "eye", "2"}, "Oxydrop\n");
  Fixture().Expect({"alternatives", "ear", "2"}, "Oxydrop\n");
  // Slot 2's "Granules for oral suspension" counts as oral liquid.
  Fixture().Expect({"alternatives", "oral-liquid", "2"}, "Amoxil 250\n");
  // The card of slot 1 finds its reference record again by name: slot 6, an injection.
  Fixture().Expect({"alternatives", "injection", "1"}, "Amoxil 500\n");
  // Oxydrop is listed with the two 500 mg drugs even though its unit is mcg.
  Fixture().Expect({"alternatives", "concentration", "3"}, "Amoxil 500\nAmoxil 500\nOxydrop\n");
  // Slot 4's company " Nile Pharma" has a leading blank, and only Brufen comes back.
  Fixture().Expect({"alternatives", "company", "4"}, "Brufen\n");
  // No fixture drug has a rectal form, so nothing is printed.
  Fixture().Expect({"alternatives", "rectal", "2"}, "");
}

TEST(RuleCommandsTest, FamilyAndCode) {
  // Slots 0, 6 and 7 are included so that edges and empty slots are covered.
  for (int slot : {0, 1, 2, 3, 4, 5, 6, 7}) {
    Fixture().Expect({"family", std::to_string(slot)}, std::string(DosageFamily(Fixture().drugs, slot)) + "\n");
  }
  // Every 307th slot from 1 to 2400: 1, 308, and so on up to 2150, which is eight slots.
  for (int slot = 1; slot <= 2400; slot += 307) {
    Sample().Expect({"family", std::to_string(slot)}, std::string(DosageFamily(Sample().drugs, slot)) + "\n");
  }
  Fixture().Expect({"family", "2"}, "Oral Liquid\n");
  Fixture().Expect({"family", "3"}, "Ear\n");
  // Slot 7 is empty, and its family prints as a blank line.
  Fixture().Expect({"family", "7"}, "\n");
  for (int slot : {0, 1, 9, 1664, 11999, 12000}) {
    const CliResult result = RunCliInProcess({"code", std::to_string(slot)});  // reads no data file
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, DrugCode(slot) + "\n");
    // Five characters and the newline.
    EXPECT_EQ(result.out.size(), 6u);
  }
}

TEST(RuleCommandsTest, ClassesListLevelsAndDrugs) {
  Fixture().Expect({"classes"}, Printed(ClassBrowserList(Fixture().classes)));
  Sample().Expect({"classes"}, Printed(ClassBrowserList(Sample().classes)));
  // The fixture has three class entries, so the list has three lines.
  EXPECT_EQ(Lines(Fixture().Run({"classes"}).out).size(), 3u);

  // The texts cover three levels, more than three, blanks around dots, a leading dot, an empty
  // text, and CP1256 letters.
  for (const std::string& text : {std::string("Antibiotics.Penicillins.Aminopenicillins"), std::string("A.B.C.D"),
                                   std::string("  Antibiotics . Penicillins  "), std::string(".lead"), std::string(""),
                                   std::string("\xd9\x85\xd8\xb3\xd9\x83\xd9\x86\xd8\xa7\xd8\xaa.\xd8\xb9")}) {
    const auto levels = SplitClassLevels(Cp(text));
    const CliResult result = RunCliInProcess({"class-levels", text});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, Printed({levels.begin(), levels.end()})) << text;
  }
  // Only the first two dots split, so everything after them stays in the third level.
  EXPECT_EQ(RunCliInProcess({"class-levels", "A.B.C.D"}).out, "A\nB\nC.D\n");

  for (const Data* data : {&Fixture(), &Sample()}) {
    for (const std::string& text : {std::string("Antibiotics.Penicillins.Aminopenicillins"), std::string("Analgesics"),
                                    std::string("Cardiovascular.Antihypertensives.Beta blockers")}) {
      // Every text is collected at levels 1 to 3. The third text matches no fixture class.
      for (int level = 1; level <= 3; ++level) {
        ClassResultTable result;
        result.CollectLevel(data->drugs, SplitClassLevels(text), level);
        data->Expect({"class-drugs", text, std::to_string(level)}, Printed(data->drugs, result.ToResultList(data->drugs)));
      }
    }
  }
  // "NSAIDs" is Brufen's second class level.
  Fixture().Expect({"class-drugs", "Analgesics.NSAIDs", "2"}, "Brufen\n");
  // "Analgesics" has no second level, so level 2 finds nothing.
  Fixture().Expect({"class-drugs", "Analgesics", "2"}, "");
}

}  // namespace
}  // namespace qv::test
