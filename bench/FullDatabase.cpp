// SPDX-License-Identifier: MIT
#include "FullDatabase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "SampleCsv.h"
#include "core/data/ClassTable.h"
#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"
#include "core/text/Cp1256.h"
#include "core/text/Text.h"

namespace qv::bench {
namespace {

// One sample product with its texts already in code page 1256.
struct Product {
  // Holds only the fields whose column the CSV row has. A text that does not convert to code page
  // 1256 is stored empty.
  std::map<Field, std::string> texts;
  float price = 0;
  float concentration = 0;
  std::int16_t regDetailNumber = 0;
  std::int16_t packCount = 0;
};

constexpr Field kTextFields[] = {
    Field::TradeName, Field::GenericName, Field::Company,       Field::CompanyNote, Field::SecondCompany,
    Field::SecondCompanyNote, Field::RegDetailText, Field::InfoText, Field::PackUnit, Field::DosageForm,
    Field::RegNo, Field::ConcUnit, Field::PharmClass};

// Trade-name endings of later rounds, as the market names line extensions.
constexpr const char* kRoundSuffixes[] = {"Forte", "Plus", "Retard", "XR", "Junior", "SR", "Duo", "Max", "Kid", "Rapid"};

std::vector<Product> SampleProducts() {
  std::vector<Product> products;
  // Each row maps a column name to its value; text columns are looked up by the field's own name.
  for (const auto& row : ReadCsv(QORVANTA_SAMPLE_CSV)) {
    Product p;
    for (Field f : kTextFields) {
      const auto found = row.find(std::string(Info(f).name));
      if (found == row.end()) continue;
      p.texts[f] = Utf8ToCp1256(found->second).value_or("");
    }
    auto number = [&](const char* column) {
      const auto found = row.find(column);
      // A missing numeric column counts as 0.
      return found == row.end() ? 0.0 : NumberValue(found->second);
    };
    p.price = static_cast<float>(number("Price"));
    p.concentration = static_cast<float>(number("Concentration"));
    p.regDetailNumber = static_cast<std::int16_t>(number("RegDetailNumber"));
    p.packCount = static_cast<std::int16_t>(number("PackCount"));
    products.push_back(std::move(p));
  }
  // An empty list would make the modulo in PutProduct divide by zero.
  if (products.empty()) throw std::runtime_error("no sample products");
  return products;
}

// With 10 suffixes, round 1 gives "Name Forte" and round 10 gives "Name Rapid". Round 11 starts
// again with a number: "Name Forte 2". Round 25 gives suffix (24 % 10 = 4) "Junior" and number 24
// / 10 + 1 = 3, so "Name Junior 3".
std::string RoundTradeName(const std::string& name, int round) {
  if (round == 0) return name;
  constexpr int n = static_cast<int>(std::size(kRoundSuffixes));
  std::string varied = name;
  varied.append(" ").append(kRoundSuffixes[(round - 1) % n]);
  if (round > n) varied.append(" ").append(std::to_string((round - 1) / n + 1));
  return varied;
}

// The product's own sheet followed by the sheets of the next products, cut
// at a length between 400 and 1000 bytes that varies with the slot.
std::string InfoSheet(const std::vector<Product>& products, std::size_t p, int slot) {
  // For slot 1: 7919 % 601 = 106, so the target is 506. The remainder keeps every target within
  // 400..1000.
  const std::size_t target = 400 + static_cast<std::size_t>(slot * 7919 % 601);
  // Every product must have an InfoText entry, or at() throws.
  std::string sheet = products[p].texts.at(Field::InfoText);
  // The search wraps around the product list, skips empty sheets and joins the others with a
  // newline.
  for (std::size_t next = p + 1; sheet.size() < target; ++next) {
    const auto& more = products[next % products.size()].texts.at(Field::InfoText);
    if (more.empty()) continue;
    if (!sheet.empty()) sheet += '\n';
    sheet += more;
  }
  // The last sheet added may overshoot, so the text is cut back to the target.
  sheet.resize(std::min(sheet.size(), target));
  return sheet;
}

void PutProduct(DrugTable& table, int slot, const std::vector<Product>& products) {
  // With 500 sample products, slot 1201 gives product 200 in round 2.
  const std::size_t p = static_cast<std::size_t>(slot - 1) % products.size();
  const int round = (slot - 1) / static_cast<int>(products.size());
  const Product& product = products[p];
  char* record = table.MutableRecord(slot);
  for (const auto& [field, text] : product.texts) {
    std::string value = text;
    if (field == Field::TradeName) value = RoundTradeName(text, round);
    if (field == Field::InfoText) value = InfoSheet(products, p, slot);
    // Texts longer than the field are cut to its width before writing.
    value.resize(std::min<std::size_t>(value.size(), Info(field).width));
    WriteTextField(record, field, value);
  }
  // Each round raises the price by 5 % and rounds it to cents: 10.00 in round 2 becomes 11.00.
  const double price = std::round(product.price * (1.0 + 0.05 * round) * 100.0) / 100.0;
  WriteNumberField(record, Field::Price, StoredPrice(static_cast<float>(price), slot));
  WriteNumberField(record, Field::Concentration, product.concentration);
  WriteNumberField(record, Field::RegDetailNumber, product.regDetailNumber);
  WriteNumberField(record, Field::PackCount, product.packCount);
}

DrugTable MakeFullTable(int slotCount) {
  // The CSV is read once and shared by tables of every size.
  static const std::vector<Product> products = SampleProducts();
  DrugTable table(slotCount);
  for (int slot = 1; slot <= slotCount; ++slot) {
    // The version slot gets no product. It is stamped only when the table reaches it.
    if (slot != kVersionSlot) PutProduct(table, slot, products);
  }
  if (slotCount >= kVersionSlot) StampVersion(table.MutableRecord(kVersionSlot), kDatabaseVersion);
  table.Restore();
  return table;
}

// Class list slots filled with the distinct classes of the table.
ClassTable ClassesOf(const DrugTable& drugs) {
  ClassTable classes;
  std::map<std::string, int> seen;
  // Scanning stops once kClassSlots distinct classes are found. After a successful emplace,
  // seen.size() is the new class's 1-based list index, in first-seen order.
  for (int slot = 1; slot <= drugs.SlotCount() && static_cast<int>(seen.size()) < kClassSlots; ++slot) {
    const std::string text(drugs.Trimmed(slot, Field::PharmClass));
    if (text.empty() || !seen.emplace(text, 0).second) continue;
    classes.SetListText(static_cast<int>(seen.size()), kClassListText, text);
  }
  return classes;
}

}  // namespace

const DrugTable& FullTable(int slotCount) {
  // Entries are never removed, so the returned references stay valid for the whole run.
  static std::map<int, std::unique_ptr<DrugTable>> tables;
  auto& table = tables[slotCount];
  if (!table) table = std::make_unique<DrugTable>(MakeFullTable(slotCount));
  return *table;
}

namespace {

// The database files in a folder of our own, removed when the run ends.
struct DatabaseFolder {
  // The process id in the name keeps concurrent runs apart.
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("qorvanta-bench-" + std::to_string(getpid()));

  DatabaseFolder() {
    std::filesystem::create_directories(path);
    // A save error throws out of the first FullDatabaseFolder call.
    if (auto error = SaveDrugDatabase(path / kDrugFileName, FullTable())) throw std::runtime_error(error->Message());
    if (auto error = SaveClassList(path / kClassFileName, ClassesOf(FullTable()))) {
      throw std::runtime_error(error->Message());
    }
  }
  ~DatabaseFolder() {
    // Errors while removing are ignored so the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

const std::filesystem::path& FullDatabaseFolder() {
  // The folder is written on the first call and removed at program exit.
  static const DatabaseFolder folder;
  return folder.path;
}

// The next release of the full table as a publisher makes one: every product
// one slot further on (so none is found in its old slot), every tenth price up
// by 5 %, the last product gone.
const DrugTable& NextFullRelease() {
  static const DrugTable next = [] {
    const DrugTable& first = FullTable();
    DrugTable table(kFileSlots);
    // Slot s is copied to s + 1. Slot 1 stays empty, and the product just before the version slot
    // is not copied, so it is the one gone.
    for (int slot = 1; slot + 1 < kVersionSlot; ++slot) {
      char* record = table.MutableRecord(slot + 1);
      std::copy_n(first.Record(slot).data(), kRecordSize, record);
      // Every tenth source slot's price goes up 5 %. The price is stored again under its new slot
      // number.
      const float price = slot % 10 == 0 ? first.Price(slot) * 1.05f : first.Price(slot);
      WriteNumberField(record, Field::Price, StoredPrice(price, slot + 1));
    }
    // The version record is copied unchanged into the same slot.
    std::copy_n(first.Record(kVersionSlot).data(), kRecordSize, table.MutableRecord(kVersionSlot));
    table.Restore();
    return table;
  }();
  return next;
}

}  // namespace qv::bench
