// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <algorithm>

namespace qv {
namespace {

// The length in bytes of the UTF-8 character that starts at `text[at]`.
std::size_t CharacterLength(const std::string& text, std::size_t at) {
  // The length starts at 1 for the lead byte and grows over each following continuation byte
  // (10xxxxxx). For example, "é" is 0xC3 0xA9, which gives 2.
  std::size_t length = 1;
  while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
  return length;
}

}  // namespace

std::optional<std::size_t> CommandLine::Find(const std::string& name) const {
  // The first option that lists the name wins. Its position in options_ is the key into values_.
  for (std::size_t i = 0; i < options_.size(); ++i) {
    const auto& names = options_[i].names;
    if (std::find(names.begin(), names.end(), name) != names.end()) return i;
  }
  return std::nullopt;
}

bool CommandLine::Register(const std::string& name) {
  if (Find(name)) {
    // found_ keeps the name as it was spelt. Unknown names are collected so that ErrorText can
    // report all of them.
    found_.push_back(name);
    return true;
  }
  unknown_.push_back(name);
  return false;
}

// The value of a long option, or of a short one left without it: after "=" in
// the same argument, else the next argument.
bool CommandLine::TakeValue(const std::string& name, const std::string& argument, std::size_t& index,
                            const std::vector<std::string>& arguments) {
  const auto option = Find(name);
  // Register has already recorded an unknown name, so no second error is raised here.
  if (!option) return true;
  const std::size_t assign = argument.find('=');
  if (options_[*option].takesValue) {
    if (assign == std::string::npos) {
      // Advancing `index` uses up the next argument, so Parse's loop skips it. At the end of the
      // list there is no value to take.
      if (++index == arguments.size()) {
        error_ = "Missing value after '" + argument + "'.";
        return false;
      }
      values_[*option].push_back(arguments[index]);
    } else {
      values_[*option].push_back(argument.substr(assign + 1));
    }
  } else if (assign != std::string::npos) {
    error_ = "Unexpected value after '" + argument.substr(0, assign) + "'.";
    return false;
  }
  return true;
}

bool CommandLine::Parse(const std::vector<std::string>& arguments) {
  bool failed = false;
  bool onlyPositional = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // These arguments are positional: anything after "--", an empty argument, one not starting
    // with '-', and a lone "-".
    if (onlyPositional || argument.empty() || argument[0] != '-' || argument == "-") {
      positional_.push_back(argument);
    } else if (argument.starts_with("--")) {
      if (argument.size() == 2) {
        onlyPositional = true;
        continue;
      }
      // The name is the text between "--" and the first '='. With no '=', the length wraps to a
      // huge value, so substr takes the rest: "--out=a" gives "out" and "--out" gives "out".
      const std::string name = argument.substr(2, argument.find('=', 2) - 2);
      if (!Register(name) || !TakeValue(name, argument, i, arguments)) failed = true;
    } else {
      std::string name;
      bool valueFound = false;
      // Walks a short cluster one UTF-8 character at a time, so "-hv" registers "h" and then "v".
      for (std::size_t at = 1; at < argument.size();) {
        const std::size_t length = CharacterLength(argument, at);
        name = argument.substr(at, length);
        const std::size_t next = at + length;
        if (!Register(name)) {
          failed = true;
        } else if (options_[*Find(name)].takesValue) {
          if (next < argument.size()) {
            values_[*Find(name)].push_back(argument.substr(argument[next] == '=' ? next + 1 : next));
            valueFound = true;
          }
          break;
        } else if (next < argument.size() && argument[next] == '=') {
          break;
        }
        at = next;
      }
      if (!valueFound && !TakeValue(name, argument, i, arguments)) failed = true;
    }
  }
  // Parsing does not stop at the first failure, so every unknown name is gathered before
  // returning.
  return !failed;
}

std::string CommandLine::ErrorText() const {
  // A value error takes precedence over unknown names. Only the last such error is kept.
  if (!error_.empty()) return error_;
  if (unknown_.size() == 1) return "Unknown option '" + unknown_.front() + "'.";
  if (unknown_.size() > 1) {
    std::string names;
    for (const auto& name : unknown_) names += (names.empty() ? "" : ", ") + name;
    return "Unknown options: " + names + ".";
  }
  return {};
}

bool CommandLine::IsSet(const std::string& name) const {
  const auto option = Find(name);
  if (!option) return false;
  // Compares option indexes, so "h" given on the command line makes IsSet("help") true when both
  // name the same option.
  return std::any_of(found_.begin(), found_.end(), [&](const std::string& given) { return Find(given) == option; });
}

std::string CommandLine::Value(const std::string& name) const {
  const auto option = Find(name);
  if (!option) return {};
  const auto values = values_.find(*option);
  // The last value given wins. An option that was never given a value yields an empty string.
  return values == values_.end() || values->second.empty() ? std::string() : values->second.back();
}

}  // namespace qv
