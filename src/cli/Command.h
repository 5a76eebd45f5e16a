// SPDX-License-Identifier: MIT
#pragma once
// A command of qorvanta-cli: its name, what it does, its positional arguments
// and options, and an example. The help texts of the program and of every
// command are made from these descriptions, so they cannot drift apart.
// Texts are UTF-8.

#include <map>
#include <string>
#include <vector>

#include "core/cmdline/CommandLine.h"

namespace qv::cli {

struct Argument {
  enum class Kind { Required, Optional, Repeated };
  std::string name;  // as shown in the usage line: "SLOT"
  std::string description;
  Kind kind = Kind::Required;
};

struct Option {
  std::string name;       // long name, without the leading "--"
  std::string valueName;  // empty for a flag
  std::string description;
};

// What a command gets to run: its positional arguments (the command name
// left off) and the parsed options, with any that were given for it from
// outside its own command line (a batch gives every line its --db-dir).
class Invocation {
 public:
  Invocation(const CommandLine& line, std::vector<std::string> arguments,
             std::map<std::string, std::string> givenOptions = {});

  const std::vector<std::string>& Arguments() const { return arguments_; }
  bool IsSet(const std::string& option) const { return line_.IsSet(option) || givenOptions_.contains(option); }
  std::string Value(const std::string& option) const;

 private:
  const CommandLine& line_;
  std::vector<std::string> arguments_;
  std::map<std::string, std::string> givenOptions_;
};

class Command {
 public:
  // `description` is one line for the program help; `details` is added below it
  // in the command's own help.
  Command(std::string name, std::string description, std::vector<Argument> arguments, std::vector<Option> options,
          std::string example, std::string details = {});
  virtual ~Command() = default;
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Description() const { return description_; }
  const std::vector<Argument>& Arguments() const { return arguments_; }
  const std::vector<Option>& Options() const { return options_; }
  const std::string& Example() const { return example_; }
  const std::string& Details() const { return details_; }

  // The number of positional arguments the command accepts; -1 for no limit.
  int MinArguments() const;
  int MaxArguments() const;

  // Runs the command; returns the exit code. Throws CliError to stop with a
  // message.
  virtual int Execute(const Invocation& call) const = 0;

 private:
  std::string name_;
  std::string description_;
  std::vector<Argument> arguments_;
  std::vector<Option> options_;
  std::string example_;
  std::string details_;
};

}  // namespace qv::cli
