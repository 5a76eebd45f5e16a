#include "Targets.h"

#include <map>

namespace qv::bench {
namespace {

std::map<std::string, Target>& Registry() {
  static std::map<std::string, Target> targets;
  return targets;
}

}  // namespace

void SetTarget(const std::string& name, Target target) { Registry()[name] = std::move(target); }

const Target& TargetOf(const std::string& name) {
  static const Target none;
  const auto found = Registry().find(name);
  return found == Registry().end() ? none : found->second;
}

}  // namespace qv::bench
