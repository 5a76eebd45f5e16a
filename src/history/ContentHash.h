// SPDX-License-Identifier: MIT
#pragma once
// The hashes the release history knows things by: 64-bit FNV-1a, fixed on
// every platform, so a file written on one machine reads the same on another.

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

std::uint64_t Fnv1a64(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ULL);

// A release's content: both files, as "fnv1a64:" and 16 hex digits.
std::string ReleaseContentHash(std::string_view drugBytes, std::string_view classBytes);

}  // namespace qv
