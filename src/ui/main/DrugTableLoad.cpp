// SPDX-License-Identifier: MIT
#include "DrugTableLoad.h"

#include "core/data/DrugDatabase.h"

namespace qv {
namespace {

// Everything the main window needs before the first keystroke.
LoadedDrugs LoadDrugs(const std::filesystem::path& file) {
  LoadedDrugs loaded;
  loaded.error = LoadDrugDatabase(file, loaded.table, TableUse::Search);
  if (!loaded.error) (void)loaded.table.LastSlotOfName();
  return loaded;
}

}  // namespace

std::future<LoadedDrugs> StartLoadingDrugs(const std::filesystem::path& file) {
  return std::async(std::launch::async, LoadDrugs, file);
}

std::future<LoadedDrugs> LoadDrugsWhenAsked(const std::filesystem::path& file) {
  return std::async(std::launch::deferred, LoadDrugs, file);
}

}  // namespace qv
