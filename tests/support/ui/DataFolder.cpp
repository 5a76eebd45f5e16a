// SPDX-License-Identifier: MIT
#include "DataFolder.h"

#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "core/data/ClassTable.h"
#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"
#include "core/data/DrugRecord.h"

namespace qv::test {

// Every drug gets "mg" and a pack of 20 tablets. A vector index is not a slot: drugs[2] is slot 3
// (Panadol) and drugs[7] is slot 1664.
std::vector<FixtureDrug> StandardDrugs() {
  auto drug = [](int slot, std::string trade, std::string generic, std::string company, float price,
                 std::string form, float concentration, std::string pharmClass) {
    FixtureDrug d;
    d.slot = slot;
    d.trade = std::move(trade);
    d.generic = std::move(generic);
    d.company = std::move(company);
    d.price = price;
    d.form = std::move(form);
    d.concentration = concentration;
    d.concUnit = "mg";
    d.pharmClass = std::move(pharmClass);
    d.packCount = 20;
    d.packUnit = "tablet";
    return d;
  };
  std::vector<FixtureDrug> drugs = {
      drug(1, "Amoxil 500", "Amoxicillin", "GSK", 12.3f, "Capsules", 500, "Antibiotics.Penicillins"),
      drug(2, "Augmentin syrup", "Amoxicillin+Clavulanic", "GSK", 30, "Suspension", 1000,
           "Antibiotics.Penicillins.Combined"),
      drug(3, "Panadol", "Paracetamol", "GSK", 10, "Film coated tablets", 500, "Analgesics"),
      drug(4, "Adol", "Paracetamol", "Julphar", 8.5f, "Syrup", 120, "Analgesics"),
      drug(5, "Brufen 400", "Ibuprofen", "Abbott", 12.3f, "tablets", 400, "Analgesics.NSAID"),
      drug(6, "Cataflam eye", "Diclofenac", "Novartis", 15, "Eye drops", 0.1f, "Analgesics.NSAID"),
      drug(7, "Panadol Extra", "Paracetamol+Caffeine", "GSK", 14, "tablets", 565, "Analgesics"),
      drug(1664, "Augmentin 1g", "Amoxicillin+Clavulanic", "GSK", 25.5f, "Film coated tablets", 1000,
           "Antibiotics.Penicillins.Combined"),
  };
  drugs[2].secondCompany = "Alexandria";
  drugs[7].companyNote = "UK";
  drugs[7].secondCompany = "Pharco";
  drugs[7].secondCompanyNote = "Egypt";
  drugs[7].regNo = "4512";
  drugs[7].regDetailNumber = 9;
  drugs[7].regDetailText = "2011";
  drugs[7].packCount = 14;
  drugs[7].info = "  Broad spectrum antibiotic.  ";
  return drugs;
}

std::vector<std::string> StandardClasses() {
  return {"Antibiotics.Penicillins.Combined", "Analgesics.NSAID", "Antibiotics.Penicillins"};
}

QString SharedDataFolder(const std::vector<FixtureDrug>& drugs, const std::vector<std::string>& classes,
                         bool withVersion) {
  struct Contents {
    std::vector<FixtureDrug> drugs;
    std::vector<std::string> classes;
    bool withVersion;
    bool operator==(const Contents&) const = default;
  };
  // Folders are cached by the whole contents, compared by value, with a linear search. Each
  // QTemporaryDir is kept for the life of the process, so its folder lasts until exit. A failed
  // write is not cached, so a later call with the same contents tries again.
  static std::vector<std::pair<Contents, std::unique_ptr<QTemporaryDir>>> written;
  Contents contents{drugs, classes, withVersion};
  for (const auto& [held, dir] : written) {
    if (held == contents) return dir->path();
  }
  auto dir = std::make_unique<QTemporaryDir>();
  if (!dir->isValid() || !WriteDataFolder(dir->path(), drugs, classes, withVersion)) return {};
  const QString path = dir->path();
  written.emplace_back(std::move(contents), std::move(dir));
  return path;
}

QString StandardDataFolder() {
  // Written on the first call only. Later calls return the same path.
  static const QString folder = SharedDataFolder(StandardDrugs(), StandardClasses());
  return folder;
}

bool WriteDataFolder(const QString& folder, const std::vector<FixtureDrug>& drugs,
                     const std::vector<std::string>& classes, bool withVersion) {
  // The table is sized to kFileSlots, and the version is stamped into kVersionSlot only when
  // asked. The save functions return a value that is true on failure, hence the negations.
  DrugTable table(kFileSlots);
  for (const auto& drug : drugs) PutRecord(table, drug);
  if (withVersion) StampVersion(table.MutableRecord(kVersionSlot), kDatabaseVersion);
  table.Restore();
  const std::filesystem::path path = folder.toStdString();
  if (SaveDrugDatabase(path / kDrugFileName, table)) return false;

  ClassTable classTable;
  // Classes past kClassSlots are dropped and each text is cut to kClassTextWidth. Slots count from
  // 1, so classes[0] goes to slot 1.
  for (std::size_t i = 0; i < classes.size() && i < kClassSlots; ++i) {
    classTable.SetListText(static_cast<int>(i) + 1, kClassListText, classes[i].substr(0, kClassTextWidth));
  }
  return !SaveClassList(path / kClassFileName, classTable);
}

}  // namespace qv::test
