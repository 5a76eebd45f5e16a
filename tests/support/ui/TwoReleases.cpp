// SPDX-License-Identifier: MIT
#include "TwoReleases.h"

#include <string>

#include "MainWindowHarness.h"
#include "history/ReleaseRecording.h"

namespace qv::test {
namespace {

// Every fixture drug shares one generic name, form, pack, concentration and class. Only slot,
// trade name, price and company tell the two releases apart.
FixtureDrug Drug(int slot, std::string trade, float price, std::string company = "Nile") {
  return {.slot = slot, .trade = std::move(trade), .generic = "Amoxicillin", .company = std::move(company),
          .price = price, .packCount = 20, .packUnit = "tablets", .form = "Tablet", .concentration = 500,
          .concUnit = "mg", .pharmClass = "Penicillins"};
}

}  // namespace

DrugTable October() {
  return MakeTable({Drug(1, "Alpha", 10), Drug(2, "Beta", 20), Drug(4, "Delta", 5), Drug(5, "Zeta", 8)});
}

std::vector<FixtureDrug> November() {
  return {Drug(9, "Alpha", 12), Drug(2, "Beta", 15), Drug(6, "Eta", 7), Drug(5, "Zeta", 8, "Delta Pharma")};
}

// The window is started first because the release in use is then read back from the harness's data
// folder. October is recorded before that release.
bool StartOnTwoReleases(MainWindowHarness& harness) {
  if (!harness.Start(November())) return false;
  std::vector<std::string> notes;
  HistoryStore store = HistoryStore::OpenToRecord(HistoryFilePath(), notes);
  store.Record(October(), {"2026-12-13", "2026-10-01", "october", "oct"});
  Release inUse;
  const std::filesystem::path folder = harness.DataFolder().toStdString();
  if (ReadRelease(folder, inUse)) return false;
  ReleaseFacts facts = FactsOf(inUse, folder, "2026-12-13");
  // Only the data date is overwritten. The other facts come from FactsOf on the release just read
  // from the folder.
  facts.dataDate = "2026-11-01";
  store.Record(inUse.drugs, facts);
  return true;
}

}  // namespace qv::test
