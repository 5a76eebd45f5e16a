// SPDX-License-Identifier: MIT
#pragma once
// Splitting a command line into options and positional arguments, as both
// programs read theirs. Options may stand anywhere: "--name", "--name=value"
// or "--name value" for an option that takes a value, "-h" and compacted
// short names ("-hh"), "-h=value" or "-hvalue" for a short one that takes a
// value; "--" ends the options and a lone "-" is an argument. Every argument
// is read, and all unknown names are reported together.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct OptionSpec {
  std::vector<std::string> names;  // "h", "help": a name of one character is a short one
  bool takesValue = false;
};

class CommandLine {
 public:
  explicit CommandLine(std::vector<OptionSpec> options) : options_(std::move(options)) {}

  // `arguments` without the program's name. False when an option is unknown
  // or lacks or has a value it should not; ErrorText then says why.
  bool Parse(const std::vector<std::string>& arguments);
  std::string ErrorText() const;

  const std::vector<std::string>& Positional() const { return positional_; }
  // The option names found, in the order given, as they were spelt ("h" or "help").
  const std::vector<std::string>& FoundNames() const { return found_; }
  // Whether an option was given under any of its names; its last value.
  bool IsSet(const std::string& name) const;
  std::string Value(const std::string& name) const;

 private:
  std::optional<std::size_t> Find(const std::string& name) const;
  bool Register(const std::string& name);
  bool TakeValue(const std::string& name, const std::string& argument, std::size_t& index,
                 const std::vector<std::string>& arguments);

  std::vector<OptionSpec> options_;
  std::vector<std::string> positional_;
  std::vector<std::string> found_;
  std::vector<std::string> unknown_;
  std::map<std::size_t, std::vector<std::string>> values_;  // by index into options_
  std::string error_;
};

}  // namespace qv
