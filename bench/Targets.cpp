// SPDX-License-Identifier: MIT
#include "Targets.h"

#include <map>

namespace qv::bench {
namespace {

// Created on first call, shared by SetTarget and TargetOf.
std::map<std::string, Target>& Registry() {
  static std::map<std::string, Target> targets;
  return targets;
}

std::vector<std::string>& Order() {
  static std::vector<std::string> names;
  return names;
}

}  // namespace

void SetTarget(const std::string& name, Target target) {
  // insert_or_assign reports true only for a new name, so setting a name again replaces its target
  // but keeps its first position in the order.
  if (Registry().insert_or_assign(name, std::move(target)).second) Order().push_back(name);
}

// An unknown name gets a default Kind::None target.
const Target& TargetOf(const std::string& name) {
  static const Target none;
  const auto found = Registry().find(name);
  return found == Registry().end() ? none : found->second;
}

const std::vector<std::string>& CasesInOrder() { return Order(); }

}  // namespace qv::bench
