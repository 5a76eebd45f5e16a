// SPDX-License-Identifier: MIT
// class-levels: how the browser splits a class into its three level labels.

#include "Arguments.h"
#include "Commands.h"
#include "ListOutput.h"
#include "core/classes/Classes.h"

namespace qv::cli {
namespace {

class ClassLevelsCommand : public Command {
 public:
  ClassLevelsCommand()
      : Command("class-levels", "Prints levels 1, 2 and 3 of a class text as the browser splits it.",
                {{"TEXT", "a class text such as Antibiotics.Penicillins.Aminopenicillins"}}, {},
                "qorvanta-cli class-levels Antibiotics.Penicillins.Aminopenicillins",
                "One level a line, an empty line for a level the text lacks. Reads no data file.") {}

  int Execute(const Invocation& call) const override {
    // The same conversion and split as class-drugs, so the labels printed here are the levels that
    // class-drugs matches on.
    const auto levels = SplitClassLevels(Cp1256Argument(call.Arguments().at(0), "TEXT"));
    // The levels are copied into lines in their order, level 1 first, and each level is printed on
    // a line of its own.
    return PrintLines({levels.begin(), levels.end()});
  }
};

}  // namespace

std::unique_ptr<Command> MakeClassLevelsCommand() { return std::make_unique<ClassLevelsCommand>(); }

}  // namespace qv::cli
