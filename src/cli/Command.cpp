// SPDX-License-Identifier: MIT
#include "Command.h"

#include <utility>

namespace qv::cli {

Invocation::Invocation(const CommandLine& line, std::vector<std::string> arguments,
                       std::map<std::string, std::string> givenOptions)
    : line_(line), arguments_(std::move(arguments)), givenOptions_(std::move(givenOptions)) {}

// An option on the command's own line wins over one given from outside, such as a batch's
// --db-dir. An option set nowhere gives an empty string, the same as one given empty.
std::string Invocation::Value(const std::string& option) const {
  if (line_.IsSet(option)) return line_.Value(option);
  const auto given = givenOptions_.find(option);
  return given == givenOptions_.end() ? std::string() : given->second;
}

Command::Command(std::string name, std::string description, std::vector<Argument> arguments,
                 std::vector<Option> options, std::string example, std::string details)
    : name_(std::move(name)),
      description_(std::move(description)),
      arguments_(std::move(arguments)),
      options_(std::move(options)),
      example_(std::move(example)),
      details_(std::move(details)) {}

// Required and Repeated arguments each count one toward the minimum, and Optional ones count none.
// For changes, FROM and TO are both Optional, so its minimum is 0.
int Command::MinArguments() const {
  int count = 0;
  for (const auto& argument : arguments_) {
    if (argument.kind != Argument::Kind::Optional) ++count;
  }
  return count;
}

// A Repeated argument anywhere removes the upper limit (-1). Otherwise the maximum is the number
// of described arguments, such as 2 for class-drugs.
int Command::MaxArguments() const {
  for (const auto& argument : arguments_) {
    if (argument.kind == Argument::Kind::Repeated) return -1;
  }
  return static_cast<int>(arguments_.size());
}

}  // namespace qv::cli
