// SPDX-License-Identifier: MIT
#include "ContentHash.h"

#include <cstdio>

namespace qv {

std::uint64_t Fnv1a64(std::string_view bytes, std::uint64_t hash) {
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::string ReleaseContentHash(std::string_view drugBytes, std::string_view classBytes) {
  // The drug file's size first, so that no two pairs of files hash as one run of bytes.
  const std::string size = std::to_string(drugBytes.size()) + ':';
  const std::uint64_t hash = Fnv1a64(classBytes, Fnv1a64(drugBytes, Fnv1a64(size)));
  char text[32];
  std::snprintf(text, sizeof text, "fnv1a64:%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace qv
