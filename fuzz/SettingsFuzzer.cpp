// SPDX-License-Identifier: MIT
// The settings file as anything at all: the bytes are loaded as QV1408.Naf,
// saved to a fresh folder and loaded again, which must give back every slot.
// Then slot 20 takes a new text cut from the input and is saved over the
// first copy: a text of up to 126 bytes is stored, a longer one leaves the
// record as it was.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/data/DataFiles.h"
#include "core/data/SettingsStore.h"

namespace {

using namespace qv;

void CheckSameSlots(const SettingsStore& a, const SettingsStore& b) {
  for (int slot = 1; slot <= kSettingsSlots; ++slot) FUZZ_CHECK(a.Get(slot) == b.Get(slot));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::AsText(data, size);
  const SettingsStore loaded = LoadSettings(fuzz::WriteScratchFile(kSettingsFileName, input));
  for (int slot = 1; slot <= kSettingsSlots; ++slot) {
    FUZZ_CHECK(loaded.Get(slot).size() <= static_cast<std::size_t>(kSettingsTextMax));
  }

  const auto copy = fuzz::FreshScratchFolder("saved") / kSettingsFileName;
  FUZZ_CHECK(!SaveSettings(copy, loaded));
  CheckSameSlots(LoadSettings(copy), loaded);

  // 0..255 bytes of the input as the new skin name.
  const std::size_t length = size == 0 ? 0 : static_cast<std::uint8_t>(input[0]);
  const std::string skin(input.substr(0, length));
  SettingsStore changed = loaded;
  changed.Set(kSkinSlot, skin);
  FUZZ_CHECK(!SaveSettings(copy, changed));
  const SettingsStore reloaded = LoadSettings(copy);
  FUZZ_CHECK(reloaded.Get(kSkinSlot) == (skin.size() <= kSettingsTextMax ? skin : loaded.Get(kSkinSlot)));
  changed.Set(kSkinSlot, reloaded.Get(kSkinSlot));
  CheckSameSlots(reloaded, changed);
  return 0;
}
