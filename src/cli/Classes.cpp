// SPDX-License-Identifier: MIT
// classes: the list of the classification browser.

#include "Commands.h"
#include "DataFolder.h"
#include "ListOutput.h"
#include "core/classes/Classes.h"

namespace qv::cli {
namespace {

class ClassesCommand : public Command {
 public:
  ClassesCommand()
      : Command("classes", "Prints the classes the classification browser lists, in its order.", {}, {},
                "qorvanta-cli classes --db-dir Files/DBI") {}

  // The class table is loaded with the command's options, such as --db-dir. Its browser list is
  // then printed one class a line, in the list's own order.
  int Execute(const Invocation& call) const override { return PrintLines(ClassBrowserList(LoadClassTable(call))); }
};

}  // namespace

std::unique_ptr<Command> MakeClassesCommand() { return std::make_unique<ClassesCommand>(); }

}  // namespace qv::cli
