#pragma once
// The end-to-end rows: a key typed into Text1 until the result list's model
// holds the new result.

#include <string_view>

#include "Targets.h"

namespace qv::bench {

inline constexpr const char* kTypedKeyRare = "End to end/Key typed into Text1, rare text";
inline constexpr const char* kTypedKeyAll = "End to end/Key typed into Text1, all 12000 listed";

inline void SetEndToEndTarget(const char* name) {
  const bool all = std::string_view(name) == kTypedKeyAll;
  SetTarget(name, {Target::Kind::Below, all ? 16000.0 : 2000.0, all ? "a full list on screen" : "", ""});
}

}  // namespace qv::bench
