// SPDX-License-Identifier: MIT
// Lines for `qorvanta-cli batch` that are anything at all: the bytes are the
// batch's standard input over a small complete database (written once).
// Every line gets exactly one answer line, a JSON object whose "ok" says
// whether the line worked: with "result" when it did, with a non-empty
// "error" when it did not; and the batch ends with status 0.
// Lines naming a command that writes files (import, export) are made blank
// first, so that no input can write anywhere on this machine.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "CliError.h"
#include "FuzzSupport.h"
#include "Run.h"
#include "ShellWords.h"
#include "core/data/ClassTable.h"
#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"

namespace {

using namespace qv;

constexpr std::array<std::string_view, 4> kWritingCommands = {"import", "export", "install-db", "rollback-db"};

struct Drug {
  int slot;
  const char* trade;
  const char* generic;
  const char* form;
  const char* pharmClass;
  float price;
};

constexpr Drug kDrugs[] = {
    {1, "Amoxil", "Amoxicillin", "Capsule", "Antibiotics.Penicillins", 12.5f},
    {2, "Augmentin", "Amoxicillin+Clavulanate", "Tablet", "Antibiotics.Penicillins.Combined", 48.0f},
    {3, "Panadol", "Paracetamol", "Syrup", "Analgesics", 9.75f},
};

// A complete database (12000 records, version 1411) and a class list.
std::filesystem::path MakeDataFolder() {
  const auto folder = fuzz::FreshScratchFolder("db");
  DrugTable drugs(kFileSlots);
  for (const auto& drug : kDrugs) {
    char* record = drugs.MutableRecord(drug.slot);
    WriteTextField(record, Field::TradeName, drug.trade);
    WriteTextField(record, Field::GenericName, drug.generic);
    WriteTextField(record, Field::DosageForm, drug.form);
    WriteTextField(record, Field::PharmClass, drug.pharmClass);
    WriteTextField(record, Field::Company, "Nile");
    WriteNumberField(record, Field::Price, StoredPrice(drug.price, drug.slot));
  }
  StampVersion(drugs.MutableRecord(kVersionSlot), kDatabaseVersion);
  FUZZ_CHECK(!SaveDrugDatabase(folder / kDrugFileName, drugs));
  ClassTable classes;
  for (const auto& drug : kDrugs) {
    FUZZ_CHECK(classes.SetListText(drug.slot, kClassListText, drug.pharmClass));
  }
  FUZZ_CHECK(!SaveClassList(folder / kClassFileName, classes));
  return folder;
}

bool WritesFiles(std::string_view line) {
  for (const auto& word : cli::SplitShellWords(line).words) {
    if (std::find(kWritingCommands.begin(), kWritingCommands.end(), word) != kWritingCommands.end()) return true;
  }
  return false;
}

// The input with every line that names a writing command made blank (a
// line the batch answers with an error), and the number of lines it will read.
std::string SafeLines(std::string_view input, int& lines) {
  std::string safe;
  lines = 0;
  for (std::size_t start = 0; start < input.size();) {
    std::size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view line = input.substr(start, end - start);
    safe += WritesFiles(line) ? std::string_view(" ") : line;
    if (end < input.size()) safe += '\n';
    ++lines;
    start = end + 1;
  }
  return safe;
}

void CheckAnswer(const std::string& line) {
  const nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
  FUZZ_CHECK(object.is_object());
  FUZZ_CHECK(object.contains("ok") && object["ok"].is_boolean());
  if (object["ok"].get<bool>()) {
    FUZZ_CHECK(object.contains("result"));
  } else {
    FUZZ_CHECK(object.contains("error") && object["error"].is_string() && !object["error"].get<std::string>().empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = MakeDataFolder();
  int lines = 0;
  const auto in = fuzz::WriteScratchFile("batch-in", SafeLines(fuzz::AsText(data, size), lines));
  const auto out = fuzz::WriteScratchFile("batch-out", "");
  FUZZ_CHECK(std::freopen(in.c_str(), "rb", stdin) && std::freopen(out.c_str(), "wb", stdout));
  const int status = cli::Run({"qorvanta-cli", "batch", "--db-dir", folder.string()});
  std::fflush(stdout);
  FUZZ_CHECK(status == cli::kExitOk);

  std::ifstream answers(out, std::ios::binary);
  int answered = 0;
  for (std::string line; std::getline(answers, line); ++answered) CheckAnswer(line);
  FUZZ_CHECK(answered == lines);
  return 0;
}
