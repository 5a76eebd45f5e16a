// SPDX-License-Identifier: MIT
#include "Command.h"

#include <utility>

namespace qv::cli {

Invocation::Invocation(const QCommandLineParser& parser, QStringList arguments, QMap<QString, QString> givenOptions)
    : parser_(parser), arguments_(std::move(arguments)), givenOptions_(std::move(givenOptions)) {}

Command::Command(QString name, QString description, QList<Argument> arguments, QList<Option> options,
                 QString example, QString details)
    : name_(std::move(name)),
      description_(std::move(description)),
      arguments_(std::move(arguments)),
      options_(std::move(options)),
      example_(std::move(example)),
      details_(std::move(details)) {}

int Command::MinArguments() const {
  int count = 0;
  for (const auto& argument : arguments_) {
    if (argument.kind != Argument::Kind::Optional) ++count;
  }
  return count;
}

int Command::MaxArguments() const {
  for (const auto& argument : arguments_) {
    if (argument.kind == Argument::Kind::Repeated) return -1;
  }
  return static_cast<int>(arguments_.size());
}

}  // namespace qv::cli
