// SPDX-License-Identifier: MIT
#include "Skins.h"

#include "../text/Text.h"

namespace qv {

std::optional<Skin> FindSkin(std::string_view name) {
  for (const auto& skin : kSkins) {
    if (skin.name == name) return skin;
  }
  return std::nullopt;
}

// Wraps from the last skin back to the first through the modulo, so "FaceBook" gives "Default".
std::string_view NextSkinName(std::string_view caption) {
  for (std::size_t i = 0; i < kSkins.size(); ++i) {
    if (kSkins[i].name == caption) return kSkins[(i + 1) % kSkins.size()].name;
  }
  return caption;
}

// Only a blank slot falls back, and a non-blank name is returned even when no skin has it.
std::string_view StartSkinName(std::string_view slot20) {
  const auto trimmed = Trim(slot20);
  return trimmed.empty() ? kDefaultSkin : trimmed;
}

}  // namespace qv
