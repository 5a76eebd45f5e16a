// SPDX-License-Identifier: MIT
#pragma once
// A command of qorvanta-cli: its name, what it does, its positional arguments
// and options, and an example. The help texts of the program and of every
// command are made from these descriptions, so they cannot drift apart.

#include <QCommandLineParser>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace qv::cli {

struct Argument {
  enum class Kind { Required, Optional, Repeated };
  QString name;  // as shown in the usage line: "SLOT"
  QString description;
  Kind kind = Kind::Required;
};

struct Option {
  QString name;       // long name, without the leading "--"
  QString valueName;  // empty for a flag
  QString description;
};

// What a command gets to run: its positional arguments (the command name
// left off) and the parsed options, with any that were given for it from
// outside its own command line (a batch gives every line its --db-dir).
class Invocation {
 public:
  Invocation(const QCommandLineParser& parser, QStringList arguments, QMap<QString, QString> givenOptions = {});

  const QStringList& Arguments() const { return arguments_; }
  bool IsSet(const QString& option) const { return parser_.isSet(option) || givenOptions_.contains(option); }
  QString Value(const QString& option) const {
    return parser_.isSet(option) ? parser_.value(option) : givenOptions_.value(option);
  }

 private:
  const QCommandLineParser& parser_;
  QStringList arguments_;
  QMap<QString, QString> givenOptions_;
};

class Command {
 public:
  // `description` is one line for the program help; `details` is added below it
  // in the command's own help.
  Command(QString name, QString description, QList<Argument> arguments, QList<Option> options, QString example,
          QString details = {});
  virtual ~Command() = default;
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  const QString& Name() const { return name_; }
  const QString& Description() const { return description_; }
  const QList<Argument>& Arguments() const { return arguments_; }
  const QList<Option>& Options() const { return options_; }
  const QString& Example() const { return example_; }
  const QString& Details() const { return details_; }

  // The number of positional arguments the command accepts; -1 for no limit.
  int MinArguments() const;
  int MaxArguments() const;

  // Runs the command; returns the exit code. Throws CliError to stop with a
  // message.
  virtual int Execute(const Invocation& call) const = 0;

 private:
  QString name_;
  QString description_;
  QList<Argument> arguments_;
  QList<Option> options_;
  QString example_;
  QString details_;
};

}  // namespace qv::cli
