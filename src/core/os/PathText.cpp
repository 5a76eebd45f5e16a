// SPDX-License-Identifier: MIT
#include "PathText.h"

namespace qv {

std::string PathText(const std::filesystem::path& path) {
  const auto text = path.u8string();
  return {text.begin(), text.end()};
}

}  // namespace qv
