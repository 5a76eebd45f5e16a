// SPDX-License-Identifier: MIT
#pragma once
// The five skins: colours of the card lines and of the result list.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

// A colour as red, green, blue.
struct Rgb {
  std::uint8_t r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A colour written &H00BBGGRR& in the window's design tables.
constexpr Rgb FromBgr(std::uint32_t bbggrr) {
  return {static_cast<std::uint8_t>(bbggrr & 0xFF), static_cast<std::uint8_t>((bbggrr >> 8) & 0xFF),
          static_cast<std::uint8_t>((bbggrr >> 16) & 0xFF)};
}

struct Skin {
  std::string_view name;
  Rgb cardBack, cardText, listBack, listText;
};

// In the order the skin button cycles through them.
inline constexpr std::array<Skin, 5> kSkins = {{
    {"Default", FromBgr(0xD5FFFC), FromBgr(0xD96F17), FromBgr(0xFFFFC0), FromBgr(0xD96F17)},
    {"Black", FromBgr(0x646464), FromBgr(0x00FF00), FromBgr(0x646464), FromBgr(0x00FF00)},
    {"Quartz", FromBgr(0x808000), FromBgr(0xC0FFFF), FromBgr(0x008000), FromBgr(0xC0FFC0)},
    {"Japan", FromBgr(0x00FFFF), FromBgr(0x0000FF), FromBgr(0x00FFFF), FromBgr(0x0000FF)},
    {"FaceBook", FromBgr(0x9C6827), FromBgr(0xC0FFFF), FromBgr(0x9C6827), FromBgr(0xC0FFC0)},
}};

inline constexpr std::string_view kDefaultSkin = "Default";

// The skin of that exact name (case and blanks count); nothing for another name.
std::optional<Skin> FindSkin(std::string_view name);

// The caption of the skin button after a click: the next skin, or the same
// caption when it names no skin.
std::string_view NextSkinName(std::string_view caption);

// The skin button's caption at start: settings slot 20 trimmed, "Default" when empty.
std::string_view StartSkinName(std::string_view slot20);

}  // namespace qv
