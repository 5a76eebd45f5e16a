#pragma once
// Options that several commands share, described once.

#include "Command.h"

namespace qv::cli {

inline const Option kDbDirOption{"db-dir", "DIR",
                                 "folder holding QVB.Dll and QorLists.5F100 (default: Files/DBI beside this program, else ../share/qorvanta/Files/DBI)"};
inline const Option kHelpOption{"help", "", "show this help"};
inline const Option kSlotsOption{"slots", "", "print each entry as its slot, a tab and the trade name"};
inline const Option kJsonOption{"json", "", "print the list as a JSON array of {\"slot\": N, \"name\": \"...\"}"};

// The options every command accepts besides its own.
inline const QList<Option> kCommonOptions = {kDbDirOption, kHelpOption};
// The options of a command that prints a result list.
inline const QList<Option> kListOptions = {kSlotsOption, kJsonOption};

}  // namespace qv::cli
